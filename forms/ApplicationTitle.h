#pragma once
#include <string>
#include <string_view>

namespace forms {

// The application title from the program file's path: the folder removed, the name cut before
// its first ".", and every character after the first in lower case as the system's ANSI code
// page has it.
std::string TitleFromFileName(std::string_view path);

} // namespace forms
