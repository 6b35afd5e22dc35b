#pragma once
#include <string>
#include <string_view>

namespace forms {

// The error display's text: a message that ends in a byte above "." gets one "." appended.
std::string ErrorDisplayText(std::string_view message);

// The application title from the program file's path: the folder removed, the name cut before
// its first ".", and every character after the first in lower case.
std::string TitleFromFileName(std::string_view path);

} // namespace forms
