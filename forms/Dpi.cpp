#include "forms/Dpi.h"

#include "forms/DpiFunctions.h"
#include "forms/rules/DpiScale.h"

namespace forms {

namespace {

constexpr int kEffectiveDpi = 0; // MDT_EFFECTIVE_DPI

int SystemDpi() {
  const HDC screen = ::GetDC(nullptr);
  const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSX) : kDesignDpi;
  if (screen)
    ::ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

} // namespace

int WindowDpi(HWND window) {
  const auto& system = SystemDpiFunctions();
  if (system.getDpiForWindow)
    if (const UINT dpi = system.getDpiForWindow(window))
      return static_cast<int>(dpi);
  if (system.getDpiForMonitor) {
    UINT x = 0, y = 0;
    const HMONITOR monitor = ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (SUCCEEDED(system.getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && x > 0)
      return static_cast<int>(x);
  }
  return SystemDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  const auto& system = SystemDpiFunctions();
  if (system.adjustWindowRectExForDpi &&
      system.adjustWindowRectExForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)))
    return;
  // Without it the system's frame is that of the system's density: scaled to `dpi` from there.
  RECT frame{0, 0, 0, 0};
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const int systemDpi = SystemDpi();
  rect.left += ::MulDiv(frame.left, dpi, systemDpi);
  rect.top += ::MulDiv(frame.top, dpi, systemDpi);
  rect.right += ::MulDiv(frame.right, dpi, systemDpi);
  rect.bottom += ::MulDiv(frame.bottom, dpi, systemDpi);
}

int SystemMetricForDpi(int index, int dpi) {
  const auto& system = SystemDpiFunctions();
  if (system.getSystemMetricsForDpi)
    return system.getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
  return ::MulDiv(::GetSystemMetrics(index), dpi, SystemDpi());
}

} // namespace forms
