#pragma once
#include <windows.h>

namespace forms {

// The per-DPI calls of the newer systems, with the older systems' answers where they are
// missing: the program starts on every system its manifest names.

// The density the window is shown at: its own, its monitor's, or the system's.
int WindowDpi(HWND window);
// The outer rectangle of a window whose client area is `rect`, at `dpi`.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);
// A system metric at `dpi`.
int SystemMetricForDpi(int index, int dpi);

} // namespace forms
