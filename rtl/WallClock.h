#pragma once
#include <optional>

namespace rtl {

// Microseconds since 1970-01-01 00:00:00 UTC by the system's wall clock, the clock that the
// camera's clock is set from.
long long WallClockMicros();

// Whether the system keeps its clock synchronised to a time source: nothing where the system
// does not tell.
std::optional<bool> WallClockSynchronised();

// Waits aimed at the wall clock, not at a timer's count, so that a wait ends when the clock
// reads its deadline even when the clock is set or the machine sleeps meanwhile. While one
// lives, Ctrl-C (SIGINT; the console's Ctrl-C and Ctrl-Break) ends its waits instead of the
// process. One at a time.
class WallClockWait {
public:
  WallClockWait();
  ~WallClockWait();
  WallClockWait(const WallClockWait&) = delete;
  WallClockWait& operator=(const WallClockWait&) = delete;

  // Returns once WallClockMicros() has reached `deadline`: true, or false as soon as Ctrl-C came.
  bool Until(long long deadline);
};

} // namespace rtl
