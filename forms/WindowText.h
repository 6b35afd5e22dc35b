#pragma once
#include <windows.h>

#include <string>

namespace forms {

// The text a window shows now: its caption, or what is typed into an edit field.
std::string WindowText(HWND window);

} // namespace forms
