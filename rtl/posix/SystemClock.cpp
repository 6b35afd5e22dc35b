#include "rtl/SystemClock.h"

#include <ctime>
#ifdef __linux__
#include <sys/timex.h>
#endif

namespace rtl {

long long SystemClockMicros() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

std::optional<bool> SystemClockSynchronised() {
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

} // namespace rtl
