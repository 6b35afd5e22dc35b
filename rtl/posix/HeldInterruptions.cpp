#include "rtl/HeldInterruptions.h"

#include <csignal>

namespace rtl {

namespace {

constexpr int kHeld[] = {SIGINT, SIGTERM, SIGHUP};

std::optional<int> heldStatus;
sigset_t previousMask;

sigset_t HeldSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kHeld)
    sigaddset(&set, signal);
  return set;
}

bool IsIgnored(int signal) {
  struct sigaction action {};
  return ::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

} // namespace

// Blocked, the signals stay pending; before the mask is restored each pending one is taken off
// with a wait that does not wait, so that it does not end the process on the way out.
HeldInterruptions::HeldInterruptions() {
  const sigset_t held = HeldSet();
  ::sigprocmask(SIG_BLOCK, &held, &previousMask);
}

HeldInterruptions::~HeldInterruptions() {
  sigset_t pending;
  if (::sigpending(&pending) == 0) {
    for (const int signal : kHeld) {
      if (!sigismember(&pending, signal))
        continue;
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, signal);
      const timespec now{};
      if (::sigtimedwait(&one, nullptr, &now) == signal && !heldStatus && !IsIgnored(signal))
        heldStatus = 128 + signal;
    }
  }
  ::sigprocmask(SIG_SETMASK, &previousMask, nullptr);
}

std::optional<int> HeldInterruptionStatus() {
  return heldStatus;
}

} // namespace rtl
