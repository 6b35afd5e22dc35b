#include "forms/DpiFunctions.h"
#include "rtl/win32/SystemLibrary.h"

namespace forms {

namespace {

template <typename Function> void Find(Function& function, HMODULE module, const char* name) {
  if (module)
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

} // namespace

DpiFunctions LookUpDpiFunctions(HMODULE user32) {
  DpiFunctions functions;
  Find(functions.getDpiForWindow, user32, "GetDpiForWindow");
  Find(functions.adjustWindowRectExForDpi, user32, "AdjustWindowRectExForDpi");
  Find(functions.getSystemMetricsForDpi, user32, "GetSystemMetricsForDpi");
  // Loaded only where the window's own DPI is not to be had; it stays loaded for the run.
  if (!functions.getDpiForWindow)
    Find(functions.getDpiForMonitor, rtl::LoadSystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
  return functions;
}

} // namespace forms
