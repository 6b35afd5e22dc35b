#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace rtl {

// A local date and time as the calendar fields the program shows and writes.
struct TDateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0; // 0 to 59
  int second = 0; // 0 to 59
};

// One reading of the local clock, unless a test has pinned it.
TDateTime Now();

// Formats one field alone: "yyyy", "mm", "dd", "hh", "nn" or "ss" (in either case), each as
// zero-padded decimal; the regional settings play no part. Any other format throws Exception.
std::string FormatDateTime(std::string_view format, const TDateTime& value);

// Test seam: Now() answers from `clock` while this lives.
class ScopedClock {
public:
  explicit ScopedClock(std::function<TDateTime()> clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

private:
  std::function<TDateTime()> previous_;
};

// The operating system's local clock.
TDateTime LocalClock();

} // namespace rtl
