#pragma once

namespace rtl {

// Waits aimed at the system's clock, not at a timer's count, so that a wait ends when the clock
// reads its deadline even when the clock is set or the machine sleeps meanwhile. While one
// lives, Ctrl-C (SIGINT; the console's Ctrl-C and Ctrl-Break) ends its waits instead of the
// process. One at a time.
class ClockWait {
public:
  ClockWait();
  ~ClockWait();
  ClockWait(const ClockWait&) = delete;
  ClockWait& operator=(const ClockWait&) = delete;

  // Returns once SystemClockMicros() has reached `deadline`: true, or false as soon as Ctrl-C
  // came.
  bool Until(long long deadline);
};

// Test seam: `beforeWait` is called in each pass of Until after it has looked for Ctrl-C and right
// before it waits, the moment at which a Ctrl-C must not be lost; nullptr for none.
void SetClockWaitProbe(void (*beforeWait)());

} // namespace rtl
