#include <windows.h>

#include "rtl/WallClock.h"

namespace rtl {

namespace {

// 100-nanosecond ticks between 1601-01-01, where FILETIME counts from, and 1970-01-01.
constexpr long long kTicksTo1970 = 116444736000000000LL;

HANDLE interruptEvent = nullptr;

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
    return FALSE;
  ::SetEvent(interruptEvent);
  return TRUE;
}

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

class OwnedHandle {
public:
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() {
    if (handle_)
      ::CloseHandle(handle_);
  }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  HANDLE Get() const { return handle_; }

private:
  HANDLE handle_;
};

} // namespace

long long WallClockMicros() {
  FILETIME now{};
  if (const auto precise = PreciseTimeFunction())
    precise(&now);
  else
    ::GetSystemTimeAsFileTime(&now);
  const long long ticks = static_cast<long long>(
      (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime);
  return (ticks - kTicksTo1970) / 10;
}

std::optional<bool> WallClockSynchronised() {
  return std::nullopt;
}

WallClockWait::WallClockWait() {
  interruptEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ::SetConsoleCtrlHandler(OnControl, TRUE);
}

WallClockWait::~WallClockWait() {
  ::SetConsoleCtrlHandler(OnControl, FALSE);
  if (interruptEvent)
    ::CloseHandle(interruptEvent);
  interruptEvent = nullptr;
}

bool WallClockWait::Until(long long deadline) {
  // A waitable timer given an absolute time (a positive due time) is aimed at the system clock
  // and follows it when it is set.
  const OwnedHandle timer(::CreateWaitableTimerW(nullptr, TRUE, nullptr));
  while (WallClockMicros() < deadline) {
    LARGE_INTEGER due{};
    due.QuadPart = deadline * 10 + kTicksTo1970;
    if (!timer.Get() || !::SetWaitableTimer(timer.Get(), &due, 0, nullptr, nullptr, FALSE)) {
      ::Sleep(1);
      continue;
    }
    const HANDLE handles[] = {timer.Get(), interruptEvent};
    if (::WaitForMultipleObjects(interruptEvent ? 2 : 1, handles, FALSE, INFINITE) ==
        WAIT_OBJECT_0 + 1)
      return false;
  }
  return !interruptEvent || ::WaitForSingleObject(interruptEvent, 0) != WAIT_OBJECT_0;
}

} // namespace rtl
