#include "rtl/DateTime.h"

#include <utility>

#include "rtl/Exception.h"
#include "rtl/TextCase.h"

namespace rtl {

namespace {

std::function<TDateTime()>& PinnedClock() {
  static std::function<TDateTime()> clock;
  return clock;
}

std::string ZeroPadded(int value, std::size_t digits) {
  std::string text = std::to_string(value);
  if (text.size() < digits)
    text.insert(0, digits - text.size(), '0');
  return text;
}

} // namespace

TDateTime Now() {
  const auto& pinned = PinnedClock();
  return pinned ? pinned() : LocalClock();
}

std::string FormatDateTime(std::string_view format, const TDateTime& value) {
  struct Field {
    std::string_view format;
    int TDateTime::*member;
    std::size_t digits;
  };
  static constexpr Field fields[] = {
      {"yyyy", &TDateTime::year, 4}, {"mm", &TDateTime::month, 2},  {"dd", &TDateTime::day, 2},
      {"hh", &TDateTime::hour, 2},   {"nn", &TDateTime::minute, 2}, {"ss", &TDateTime::second, 2},
  };
  for (const auto& field : fields)
    if (MatchesIgnoringCase(format, field.format))
      return ZeroPadded(value.*field.member, field.digits);
  throw Exception("Invalid date-time format " + std::string(format));
}

ScopedClock::ScopedClock(std::function<TDateTime()> clock)
    : previous_(std::exchange(PinnedClock(), std::move(clock))) {}

ScopedClock::~ScopedClock() {
  PinnedClock() = std::move(previous_);
}

} // namespace rtl
