#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "rtl/Calendar.h"
#include "rtl/DateTime.h"

namespace rtl {

// The one question the time arithmetic asks a zone database: how far ahead of UTC the zone's
// clocks are at an instant. Each front-end answers it from its own database (the system's, the
// browser's); everything else about zones is worked out from it.
class TimeZone {
public:
  virtual ~TimeZone() = default;
  // Seconds east of UTC that the zone's clocks show at `instant`. A system's zone that cannot
  // tell throws EZoneError "Cannot read the time zone <name>. <reason>" (see ZoneErrorText).
  virtual int OffsetAt(UnixSeconds instant) const = 0;
};

// "Cannot read the time zone Asia/Kathmandu"; for the empty name, the computer's own zone.
std::string ZoneErrorText(std::string_view name);

// Offsets run from UTC-12:00 to UTC+14:00 in the zone database; a day either side is room
// enough for any zone's change of offset.
inline constexpr int kMaxZoneOffset = 86400;

// A zone whose offset never changes.
std::unique_ptr<TimeZone> FixedOffsetZone(int offsetSeconds);

// The offset that "UTC", "UTC+05:45" or "UTC-03:30" names (hours up to 14, minutes up to 59,
// both of two digits); nothing for any other text.
std::optional<int> FixedOffsetOf(std::string_view name);

// The zone of this computer's local clock.
std::unique_ptr<TimeZone> LocalTimeZone();

// A zone of the system's zone database by name ("Asia/Kathmandu"); nothing when the system has
// no zone of that name or no such database.
std::unique_ptr<TimeZone> SystemTimeZone(std::string_view name);

// Whether SystemTimeZone can find zones by name on this system.
bool SystemZoneNamesKnown();

// A fixed offset as FixedOffsetOf reads it, else a zone of the system's database.
std::unique_ptr<TimeZone> FindTimeZone(std::string_view name);

// "UTC", "UTC+05:45", "UTC-03:30": the offset as a fixed zone's name.
std::string OffsetName(int offsetSeconds);

// What the zone's clocks show at `instant`.
TDateTime WallTimeAt(const TimeZone& zone, UnixSeconds instant);

// The instant at which the zone's clocks show `wall`: in an hour that the clocks go through
// twice, the earlier one; nothing for a wall time that the zone skips.
std::optional<UnixSeconds> InstantOfWallTime(const TimeZone& zone, const TDateTime& wall);

// The first instant after `from`, up to `until`, at which the zone's offset differs from its
// offset at `from`; nothing when it keeps it. Sampled a day apart, then narrowed to the second:
// a change that is undone within a day may be missed.
std::optional<UnixSeconds> NextOffsetChange(const TimeZone& zone, UnixSeconds from,
                                            UnixSeconds until);

} // namespace rtl
