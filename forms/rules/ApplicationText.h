#pragma once
#include <string>
#include <string_view>

#include "rtl/ErrorText.h"

namespace forms {

// The error display's text, the same rule as every front-end's error messages.
using rtl::ErrorDisplayText;

// The application title from the program file's path: the folder removed, the name cut before
// its first ".", and every character after the first in lower case.
std::string TitleFromFileName(std::string_view path);

} // namespace forms
