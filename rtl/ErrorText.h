#pragma once
#include <string>
#include <string_view>

namespace rtl {

// An error's message as the user is shown it: a message that ends in a byte above "." gets one
// "." appended, so that it reads as a sentence.
std::string ErrorDisplayText(std::string_view message);

} // namespace rtl
