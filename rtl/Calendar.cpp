#include "rtl/Calendar.h"

#include <chrono>

namespace rtl {

namespace {

std::chrono::year_month_day DateOf(const TDateTime& value) {
  return {std::chrono::year{value.year}, std::chrono::month{static_cast<unsigned>(value.month)},
          std::chrono::day{static_cast<unsigned>(value.day)}};
}

// Where in TDateTime the digits of a layout letter go.
int* FieldOf(TDateTime& value, char letter) {
  switch (letter) {
  case 'y':
    return &value.year;
  case 'm':
    return &value.month;
  case 'd':
    return &value.day;
  case 'h':
    return &value.hour;
  case 'n':
    return &value.minute;
  case 's':
    return &value.second;
  default:
    return nullptr;
  }
}

} // namespace

TDateTime UtcDateTimeOf(UnixSeconds instant) {
  using namespace std::chrono;
  const sys_seconds at{seconds{instant}};
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss time{at - day};
  return {static_cast<int>(date.year()),
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

UnixSeconds UtcInstantOf(const TDateTime& value) {
  // All in seconds: where long has 32 bits (wasm32), the library's minutes since 1970 overflow
  // it in the year 6053.
  using namespace std::chrono;
  return sys_seconds{sys_days{DateOf(value)}}.time_since_epoch().count() + value.hour * 3600LL +
         value.minute * 60LL + value.second;
}

bool IsValidDateTime(const TDateTime& value) {
  return value.year >= 1000 && value.year <= 9999 && value.month >= 1 && value.month <= 12 &&
         value.day >= 1 && value.day <= 31 && DateOf(value).ok() && value.hour >= 0 &&
         value.hour <= 23 && value.minute >= 0 && value.minute <= 59 && value.second >= 0 &&
         value.second <= 59;
}

TDateTime AddSeconds(const TDateTime& value, long long seconds) {
  // UTC's calendar serves as a plain Gregorian calendar here: no time zone is involved, so no
  // day is longer or shorter than another.
  return UtcDateTimeOf(UtcInstantOf(value) + seconds);
}

std::optional<TDateTime> ParseDateTime(std::string_view text, std::string_view layout) {
  if (text.size() != layout.size())
    return std::nullopt;
  TDateTime value;
  bool fieldsSeen[6] = {};
  constexpr std::string_view kLetters = "ymdhns";
  for (std::size_t at = 0; at < layout.size(); ++at) {
    int* field = FieldOf(value, layout[at]);
    if (!field) {
      if (text[at] != layout[at])
        return std::nullopt;
      continue;
    }
    if (text[at] < '0' || text[at] > '9')
      return std::nullopt;
    *field = *field * 10 + (text[at] - '0');
    fieldsSeen[kLetters.find(layout[at])] = true;
  }
  for (const bool seen : fieldsSeen)
    if (!seen)
      return std::nullopt;
  if (!IsValidDateTime(value))
    return std::nullopt;
  return value;
}

} // namespace rtl
