#include "rtl/ClockWait.h"

#include <poll.h>
#include <sys/timerfd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "rtl/SystemClock.h"
#include "rtl/posix/Descriptor.h"

namespace rtl {

namespace {

volatile std::sig_atomic_t interrupted = 0;
struct sigaction previousAction {};
sigset_t previousMask;
void (*probe)() = nullptr;

void OnInterrupt(int) {
  interrupted = 1;
}

timespec TimeOf(long long micros) {
  return {static_cast<std::time_t>(micros / 1000000), static_cast<long>(micros % 1000000) * 1000};
}

} // namespace

void SetClockWaitProbe(void (*beforeWait)()) {
  probe = beforeWait;
}

// SIGINT is blocked while one lives, but for the wait itself, which lets it in and waits in one
// step (ppoll): a Ctrl-C that comes after the check and before the wait is not lost, and ends the
// wait at once.
ClockWait::ClockWait() {
  interrupted = 0;
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, nullptr, &previousAction);
  // A shell starts a background job with SIGINT ignored, so that Ctrl-C at the terminal is not
  // for it: that choice stands.
  if (previousAction.sa_handler != SIG_IGN)
    ::sigaction(SIGINT, &action, nullptr);
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  ::sigprocmask(SIG_BLOCK, &interrupt, &previousMask);
}

ClockWait::~ClockWait() {
  ::sigprocmask(SIG_SETMASK, &previousMask, nullptr);
  ::sigaction(SIGINT, &previousAction, nullptr);
}

bool ClockWait::Until(long long deadline) {
  // A timer set to an absolute time of CLOCK_REALTIME expires when that clock reaches it, also
  // when the clock is set meanwhile; without one, the time left by the clock is waited, and the
  // loop looks again.
  const Descriptor timer(::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC));
  sigset_t waiting = previousMask;
  sigdelset(&waiting, SIGINT);
  while (!interrupted) {
    const long long now = SystemClockMicros();
    if (now >= deadline)
      break;
    const itimerspec at{{0, 0}, TimeOf(deadline)};
    const bool timed =
        timer && ::timerfd_settime(timer.Get(), TFD_TIMER_ABSTIME, &at, nullptr) == 0;
    const timespec left = TimeOf(deadline - now);
    pollfd expiry{timer.Get(), POLLIN, 0};
    if (probe)
      probe();
    if (::ppoll(&expiry, timed ? 1 : 0, timed ? nullptr : &left, &waiting) < 0 && errno != EINTR)
      break;
  }
  return !interrupted;
}

} // namespace rtl
