#pragma once
#include <optional>
#include <string_view>

#include "rtl/DateTime.h"

namespace rtl {

// An instant as the system clocks count it: seconds since 1970-01-01 00:00:00 UTC, leap seconds
// not counted.
using UnixSeconds = long long;

// The date and time of UTC at `instant`.
TDateTime UtcDateTimeOf(UnixSeconds instant);
// The instant at which UTC shows `value`, read as a plain Gregorian date and time.
UnixSeconds UtcInstantOf(const TDateTime& value);

// A real date of the Gregorian calendar in the years 1000 to 9999, those a four-digit year
// field holds, with a time of day from 00:00:00 to 23:59:59.
bool IsValidDateTime(const TDateTime& value);

// The date and time `seconds` later on the calendar, carrying into minutes, hours, days, months
// and years. Wall-clock time without daylight-saving shifts: every day has 86,400 seconds.
TDateTime AddSeconds(const TDateTime& value, long long seconds);

// Reads `text` laid out as `layout`, in which each of the letters y, m, d, h, n and s stands for
// one decimal digit of its field (year, month, day, hour, minute, second, as FormatDateTime
// names them) and every other character for itself. Nothing when the text does not follow the
// layout or is no valid date and time.
std::optional<TDateTime> ParseDateTime(std::string_view text, std::string_view layout);

} // namespace rtl
