#pragma once
#include <string>
#include <string_view>

#include "rtl/ErrorText.h"

namespace forms {

// The error display's text, the same rule as every front-end's error messages.
using rtl::ErrorDisplayText;

// The program's name from its file's path: the folder removed, the name cut before its first ".".
std::string_view ProgramName(std::string_view path);

// The application title from the program file's path: its name with every character after the
// first in lower case. This portable form knows the cases of ASCII letters only; on Windows the
// system's ANSI code page decides (see TApplication).
std::string TitleFromFileName(std::string_view path);

} // namespace forms
