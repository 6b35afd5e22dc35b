#include <windows.h>

#include <algorithm>

#include "rtl/Exception.h"
#include "rtl/TimeZone.h"

namespace rtl {

namespace {

SYSTEMTIME SystemTimeOf(const TDateTime& value) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(value.year);
  time.wMonth = static_cast<WORD>(value.month);
  time.wDay = static_cast<WORD>(value.day);
  time.wHour = static_cast<WORD>(value.hour);
  time.wMinute = static_cast<WORD>(value.minute);
  time.wSecond = static_cast<WORD>(value.second);
  return time;
}

// The zone of the system's settings, as GetLocalTime follows it: SystemTimeToTzSpecificLocalTime
// with no zone given applies the rules of the year asked about where the system has them.
class LocalZone final : public TimeZone {
public:
  int OffsetAt(UnixSeconds instant) const override {
    // SYSTEMTIME begins in 1601; before that the offset of its first year stands in.
    constexpr UnixSeconds kFirst = -11644473600LL + 86400; // 1601-01-02 00:00:00 UTC
    const UnixSeconds asked = std::max(instant, kFirst);
    const SYSTEMTIME utc = SystemTimeOf(UtcDateTimeOf(asked));
    SYSTEMTIME local{};
    if (!::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
      throw EZoneError("", static_cast<int>(::GetLastError()));
    const TDateTime wall{local.wYear, local.wMonth,  local.wDay,
                         local.wHour, local.wMinute, local.wSecond};
    return static_cast<int>(UtcInstantOf(wall) - asked);
  }
};

} // namespace

std::unique_ptr<TimeZone> LocalTimeZone() {
  return std::make_unique<LocalZone>();
}

// Windows keeps its zones under names of its own and with one rule per year at most; the names
// of the zone database would need a table of names and rules carried with the program. Only
// fixed offsets and UTC are known by name here.
std::unique_ptr<TimeZone> SystemTimeZone(std::string_view) {
  return nullptr;
}

bool SystemZoneNamesKnown() {
  return false;
}

} // namespace rtl
