#include "rtl/WallClock.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#ifdef __linux__
#include <sys/timex.h>
#endif

namespace rtl {

namespace {

volatile std::sig_atomic_t interrupted = 0;
struct sigaction previousAction {};

void OnInterrupt(int) {
  interrupted = 1;
}

} // namespace

long long WallClockMicros() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

std::optional<bool> WallClockSynchronised() {
#ifdef __linux__
  // Asks only: with no mode bits set, adjtimex changes nothing.
  timex state{};
  const int clockState = ::adjtimex(&state);
  if (clockState < 0)
    return std::nullopt;
  return clockState != TIME_ERROR && (state.status & STA_UNSYNC) == 0;
#else
  return std::nullopt;
#endif
}

WallClockWait::WallClockWait() {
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

WallClockWait::~WallClockWait() {
  ::sigaction(SIGINT, &previousAction, nullptr);
}

bool WallClockWait::Until(long long deadline) {
  // An absolute sleep on CLOCK_REALTIME ends when that clock reaches the deadline, also when the
  // clock is set meanwhile; the loop covers an early return all the same.
  const timespec at{static_cast<std::time_t>(deadline / 1000000),
                    static_cast<long>(deadline % 1000000) * 1000};
  while (!interrupted && WallClockMicros() < deadline) {
    const int error = ::clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &at, nullptr);
    if (error != 0 && error != EINTR)
      break;
  }
  return !interrupted;
}

} // namespace rtl
