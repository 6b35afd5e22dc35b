#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// The whole content of a file, byte for byte; fails the test when it cannot be read.
std::string ReadBytes(const std::filesystem::path& name);
void WriteBytes(const std::filesystem::path& name, std::string_view bytes);
void MakeReadOnly(const std::filesystem::path& name);

} // namespace testing_support
