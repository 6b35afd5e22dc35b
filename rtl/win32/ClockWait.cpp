#include <windows.h>

#include "rtl/ClockWait.h"
#include "rtl/SystemClock.h"
#include "rtl/win32/FileTime.h"
#include "rtl/win32/OwnedHandle.h"

namespace rtl {

namespace {

// Set by the console's handler, which runs on a thread of its own.
OwnedHandle interruptEvent;

BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
    return FALSE;
  ::SetEvent(interruptEvent.Get());
  return TRUE;
}

void (*probe)() = nullptr;

} // namespace

void SetClockWaitProbe(void (*beforeWait)()) {
  probe = beforeWait;
}

ClockWait::ClockWait() {
  interruptEvent = OwnedHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ::SetConsoleCtrlHandler(OnControl, TRUE);
}

ClockWait::~ClockWait() {
  ::SetConsoleCtrlHandler(OnControl, FALSE);
  interruptEvent = OwnedHandle();
}

bool ClockWait::Until(long long deadline) {
  // A waitable timer given an absolute time (a positive due time) is aimed at the system clock
  // and follows it when it is set.
  const OwnedHandle timer(::CreateWaitableTimerW(nullptr, TRUE, nullptr));
  while (SystemClockMicros() < deadline) {
    LARGE_INTEGER due{};
    due.QuadPart = deadline * 10 + kTicksTo1970;
    if (!timer || !::SetWaitableTimer(timer.Get(), &due, 0, nullptr, nullptr, FALSE)) {
      ::Sleep(1);
      continue;
    }
    const HANDLE handles[] = {timer.Get(), interruptEvent.Get()};
    if (probe)
      probe();
    if (::WaitForMultipleObjects(interruptEvent ? 2 : 1, handles, FALSE, INFINITE) ==
        WAIT_OBJECT_0 + 1)
      return false;
  }
  return !interruptEvent || ::WaitForSingleObject(interruptEvent.Get(), 0) != WAIT_OBJECT_0;
}

} // namespace rtl
