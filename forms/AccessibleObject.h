#pragma once
#include <windows.h>

#include <string>

namespace forms {

// The answer to WM_GETOBJECT for a window's client object: the system's standard object for
// the window, but under `name` and `role`. A window that shows no text of its own, such as a
// frame whose caption stands in a label beside it, is named to a screen reader this way; all
// else (children, place, state, focus) stays the standard object's. Zero when the system's
// accessibility library cannot be had, or the object cannot be handed over: the window then
// answers as it would without us.
LRESULT NamedClientObject(HWND window, WPARAM wParam, const std::string& name, long role);

} // namespace forms
