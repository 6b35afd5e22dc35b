#pragma once
#include <windows.h>

namespace forms {

// The system's per-DPI functions, each null where the system lacks it. Looked up at run time,
// never imported, so that the loader takes the program on the systems before them.
struct DpiFunctions {
  UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
  BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  int(WINAPI* getSystemMetricsForDpi)(int, UINT) = nullptr;
  // shcore.dll's GetDpiForMonitor; the type argument is MONITOR_DPI_TYPE.
  HRESULT(WINAPI* getDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
};

// Looked up once. This function alone fills the table, in a file of its own, so that a test
// program can link a table of its own in its place.
const DpiFunctions& SystemDpiFunctions();

// The table as a system whose user32 is this module gives it: shcore.dll is loaded, from the
// system folder only, where user32 has no GetDpiForWindow (Windows 7 to 8.1).
DpiFunctions LookUpDpiFunctions(HMODULE user32);

} // namespace forms
