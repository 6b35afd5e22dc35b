#include "rtl/ClockWait.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include "rtl/SystemClock.h"

namespace rtl {

namespace {

volatile std::sig_atomic_t interrupted = 0;
struct sigaction previousAction {};

void OnInterrupt(int) {
  interrupted = 1;
}

} // namespace

ClockWait::ClockWait() {
  interrupted = 0;
  // Without SA_RESTART, so that the signal ends the sleep at once.
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, nullptr, &previousAction);
  // A shell starts a background job with SIGINT ignored, so that Ctrl-C at the terminal is not
  // for it: that choice stands.
  if (previousAction.sa_handler != SIG_IGN)
    ::sigaction(SIGINT, &action, nullptr);
}

ClockWait::~ClockWait() {
  ::sigaction(SIGINT, &previousAction, nullptr);
}

bool ClockWait::Until(long long deadline) {
  // An absolute sleep on CLOCK_REALTIME ends when that clock reaches the deadline, also when the
  // clock is set meanwhile; the loop covers an early return all the same.
  const timespec at{static_cast<std::time_t>(deadline / 1000000),
                    static_cast<long>(deadline % 1000000) * 1000};
  while (!interrupted && SystemClockMicros() < deadline) {
    const int error = ::clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &at, nullptr);
    if (error != 0 && error != EINTR)
      break;
  }
  return !interrupted;
}

} // namespace rtl
