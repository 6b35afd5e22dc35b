#include <windows.h>

#include <atomic>

#include "rtl/HeldInterruptions.h"
#include "rtl/win32/OwnedHandle.h"

namespace rtl {

namespace {

std::atomic<int> heldStatus{0};
// Set while nothing is held; the console's handler runs on a thread of its own.
OwnedHandle released;

BOOL WINAPI OnControl(DWORD event) {
  const int status = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? 130
                     : event == CTRL_CLOSE_EVENT                        ? 129
                                                                        : 0;
  if (status == 0)
    return FALSE;
  int none = 0;
  heldStatus.compare_exchange_strong(none, status);
  // The system ends the process once the handler of a close returns (or a few seconds after it
  // was called): it returns only when the folder's files are whole.
  if (event == CTRL_CLOSE_EVENT && released)
    ::WaitForSingleObject(released.Get(), INFINITE);
  return TRUE;
}

} // namespace

HeldInterruptions::HeldInterruptions() {
  if (!released)
    released = OwnedHandle(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ::ResetEvent(released.Get());
  ::SetConsoleCtrlHandler(OnControl, TRUE);
}

HeldInterruptions::~HeldInterruptions() {
  ::SetEvent(released.Get());
  ::SetConsoleCtrlHandler(OnControl, FALSE);
}

std::optional<int> HeldInterruptionStatus() {
  const int status = heldStatus.load();
  return status == 0 ? std::nullopt : std::optional<int>(status);
}

} // namespace rtl
