#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "rtl/TimeZone.h"
#include "settings/DateTimeFields.h"

namespace settings {

// The time arithmetic of the camera's clock, the same for every front-end: the instant a card is
// given, the cue to switch the camera on, the check of the clock the camera then keeps. Zones
// come in as rtl::TimeZone, answered by each front-end's own zone database.

// An instant to the millisecond: milliseconds since 1970-01-01 00:00:00 UTC.
using UnixMillis = long long;

// The clock's limits, which every front-end takes its bounds and its texts' figures from.

// The most seconds a card may be given ahead of the clock: one day.
inline constexpr long long kMaxLead = 86400;
// True when `lead` is a number of seconds a card may be given: 0 to kMaxLead.
constexpr bool IsLead(long long lead) {
  return lead >= 0 && lead <= kMaxLead;
}
// The lead as an owner writes it: decimal digits only, 0 to kMaxLead; nothing for any other
// text.
std::optional<long long> LeadOf(std::string_view text);

// The camera's start-up time, the seconds between switching it on and its reading the card, is
// counted in tenths of a second: 0 to 30 s.
inline constexpr int kMaxStartDelayTenths = 300;
// A cue is given only when it leaves the owner this long after the written second.
inline constexpr UnixMillis kMinimumCueNoticeMillis = 3000;

// What a card is given: the instant T that its DateTime line names and that line's fields, the
// wall time of the zone at T.
struct ClockSetting {
  rtl::UnixSeconds instant = 0;
  DateTimeFields fields;
};

// The reading cut to the second, plus the lead; the zone's wall time at that instant. Throws
// Exception when the wall time is no date and time a file can hold.
ClockSetting SettingForReading(const rtl::TimeZone& zone, UnixMillis reading, long long lead);
// The same from an instant already cut to the second (a wall time given, through
// rtl::InstantOfWallTime).
ClockSetting SettingForInstant(const rtl::TimeZone& zone, rtl::UnixSeconds instant, long long lead);

// The moment to switch the camera on: T less the start-up time.
UnixMillis CueOf(rtl::UnixSeconds instant, int startDelayTenths);
// Whether the cue comes at least kMinimumCueNoticeMillis after the second the reading was cut
// to.
bool LeavesTimeForCue(UnixMillis reading, UnixMillis cue);
// The same for any reading's setting with this lead: whether lead less start-up time is 3 s or
// more.
bool LeadLeavesTimeForCue(long long lead, int startDelayTenths);
// The whole seconds still to wait for the cue, rounded up: 0 once it has come.
long long SecondsToCue(UnixMillis now, UnixMillis cue);
// How late `now` is for the cue, in tenths of a second, rounded down; 0 when not late.
long long TenthsLate(UnixMillis now, UnixMillis cue);
// The wall time of the cue in the zone, to the nearest second, as the countdown names it.
rtl::TDateTime CueWallTime(const rtl::TimeZone& zone, UnixMillis cue);
// "HH:MM:SS".
std::string TimeOfDayText(const rtl::TDateTime& value);

// The start-up time as an owner writes it: "0" to "30", with at most one digit after a "."
// ("2.5"); nothing for any other text.
std::optional<int> StartDelayOf(std::string_view text);
// Tenths of a second as "2.5", "0.4", "12.0".
std::string TenthsText(long long tenths);

// The check of the camera's clock: a frame of a film of the page's clock shows the page's time
// (HH:MM:SS.t) and the camera's time stamp (HH:MM:SS), the stamp's second having just changed.
// Either may carry a date in front ("YYYY-MM-DD " or "YYYY/MM/DD "); a time without a date is
// taken across midnight to the nearest day.
struct ClockCheck {
  // How far the camera's clock is ahead of the page's, in tenths of a second (behind: below 0),
  // when the readings can be right.
  std::optional<long long> aheadTenths;
  // "The camera's clock is 0.4 s ahead" (behind, right to a tenth), or why the readings cannot
  // be right.
  std::string message;
};
ClockCheck CheckCameraClock(std::string_view pageTime, std::string_view timeStamp);

// The start-up time that puts the camera's clock right, the camera having been switched on at a
// cue given for `startDelayTenths`: a camera ahead by e started e sooner than assumed (d − e),
// one behind by e that much later (d + e). Nothing when that is outside 0 to 30 s.
std::optional<int> CorrectedStartDelay(int startDelayTenths, long long aheadTenths);

} // namespace settings
