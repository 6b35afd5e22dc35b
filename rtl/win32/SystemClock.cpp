#include <windows.h>

#include "rtl/SystemClock.h"
#include "rtl/win32/FileTime.h"

namespace rtl {

namespace {

using PreciseTime = void(WINAPI*)(LPFILETIME);

// Windows 8 and later read the clock to the microsecond; Windows 7 to its tick.
PreciseTime PreciseTimeFunction() {
  static const PreciseTime function = [] {
    const HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<PreciseTime>(reinterpret_cast<void*>(
                        ::GetProcAddress(kernel, "GetSystemTimePreciseAsFileTime")))
                  : nullptr;
  }();
  return function;
}

} // namespace

long long SystemClockMicros() {
  FILETIME now{};
  if (const auto precise = PreciseTimeFunction())
    precise(&now);
  else
    ::GetSystemTimeAsFileTime(&now);
  const long long ticks = static_cast<long long>(
      (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
  return (ticks - kTicksTo1970) / 10;
}

std::optional<bool> SystemClockSynchronised() {
  return std::nullopt;
}

} // namespace rtl
