#include "forms/DpiFunctions.h"

namespace forms {

namespace {

template <typename Function> void Find(Function& function, HMODULE module, const char* name) {
  if (module)
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

DpiFunctions LookUp() {
  DpiFunctions functions;
  const HMODULE user32 = ::GetModuleHandleA("user32.dll");
  Find(functions.getDpiForWindow, user32, "GetDpiForWindow");
  Find(functions.adjustWindowRectExForDpi, user32, "AdjustWindowRectExForDpi");
  Find(functions.getSystemMetricsForDpi, user32, "GetSystemMetricsForDpi");
  // Loaded only where the window's own DPI is not to be had; it stays loaded for the run.
  if (!functions.getDpiForWindow)
    Find(functions.getDpiForMonitor, ::LoadLibraryA("shcore.dll"), "GetDpiForMonitor");
  return functions;
}

} // namespace

const DpiFunctions& SystemDpiFunctions() {
  static const DpiFunctions functions = LookUp();
  return functions;
}

} // namespace forms
