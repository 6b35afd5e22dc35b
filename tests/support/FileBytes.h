#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// The whole content of a file, byte for byte; fails the test when it cannot be read.
std::string ReadBytes(const std::string& name);
void WriteBytes(const std::string& name, std::string_view bytes);
void MakeReadOnly(const std::string& name);

} // namespace testing_support
