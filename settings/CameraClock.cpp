#include "settings/CameraClock.h"

#include <charconv>
#include <cstdlib>

#include "rtl/Calendar.h"
#include "rtl/Exception.h"

namespace settings {

namespace {

constexpr long long kTenthsPerDay = 864000;
constexpr long long kTenthsPerHalfDay = kTenthsPerDay / 2;

// Division rounding towards minus infinity, for instants before 1970 too.
long long FloorDiv(long long value, long long divisor) {
  return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0) ? 1 : 0);
}

// A reading of the check: a time of day in tenths, and the day when a date came with it.
struct Reading {
  long long tenthsOfDay = 0;
  std::optional<long long> day; // days since 1970-01-01
};

// "HH:MM:SS" or "HH:MM:SS.t", perhaps after "YYYY-MM-DD " or "YYYY/MM/DD ".
std::optional<Reading> ReadingOf(std::string_view text) {
  Reading reading;
  if (text.size() > 11 && text[10] == ' ') {
    const auto dateText = std::string(text.substr(0, 10)) + " 00:00:00";
    std::optional<rtl::TDateTime> date;
    for (const auto layout : {"yyyy-mm-dd hh:nn:ss", "yyyy/mm/dd hh:nn:ss"})
      if (!date)
        date = rtl::ParseDateTime(dateText, layout);
    if (!date)
      return std::nullopt;
    reading.day = rtl::UtcInstantOf(*date) / 86400;
    text.remove_prefix(11);
  }
  int tenth = 0;
  if (text.size() == 10) {
    if (text[8] != '.' || text[9] < '0' || text[9] > '9')
      return std::nullopt;
    tenth = text[9] - '0';
    text.remove_suffix(2);
  }
  const auto time = rtl::ParseDateTime("2000-01-01 " + std::string(text), "yyyy-mm-dd hh:nn:ss");
  if (!time)
    return std::nullopt;
  reading.tenthsOfDay = (time->hour * 3600LL + time->minute * 60LL + time->second) * 10 + tenth;
  return reading;
}

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

} // namespace

std::optional<long long> LeadOf(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  long long lead = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), lead);
  if (error != std::errc() || end != text.data() + text.size() || !IsLead(lead))
    return std::nullopt;
  return lead;
}

ClockSetting SettingForInstant(const rtl::TimeZone& zone, rtl::UnixSeconds instant,
                               long long lead) {
  const rtl::UnixSeconds later = instant + lead;
  const auto wall = rtl::WallTimeAt(zone, later);
  if (!rtl::IsValidDateTime(wall))
    throw rtl::Exception("the clock with the lead is past the year 9999");
  return {later, FieldsOf(wall)};
}

ClockSetting SettingForReading(const rtl::TimeZone& zone, UnixMillis reading, long long lead) {
  return SettingForInstant(zone, FloorDiv(reading, 1000), lead);
}

UnixMillis CueOf(rtl::UnixSeconds instant, int startDelayTenths) {
  return instant * 1000 - startDelayTenths * 100LL;
}

bool LeavesTimeForCue(UnixMillis reading, UnixMillis cue) {
  return cue - FloorDiv(reading, 1000) * 1000 >= kMinimumCueNoticeMillis;
}

bool LeadLeavesTimeForCue(long long lead, int startDelayTenths) {
  return LeavesTimeForCue(0, CueOf(lead, startDelayTenths));
}

long long SecondsToCue(UnixMillis now, UnixMillis cue) {
  return now >= cue ? 0 : -FloorDiv(now - cue, 1000);
}

long long TenthsLate(UnixMillis now, UnixMillis cue) {
  return now <= cue ? 0 : (now - cue) / 100;
}

rtl::TDateTime CueWallTime(const rtl::TimeZone& zone, UnixMillis cue) {
  return rtl::WallTimeAt(zone, FloorDiv(cue + 500, 1000));
}

std::string TimeOfDayText(const rtl::TDateTime& value) {
  return TwoDigits(value.hour) + ":" + TwoDigits(value.minute) + ":" + TwoDigits(value.second);
}

std::optional<int> StartDelayOf(std::string_view text) {
  const auto point = text.find('.');
  const auto whole = text.substr(0, point);
  const auto tenth =
      point == std::string_view::npos ? std::string_view("0") : text.substr(point + 1);
  if (whole.empty() || whole.size() > 2 || tenth.size() != 1)
    return std::nullopt;
  int tenths = 0;
  for (const char c : whole) {
    if (c < '0' || c > '9')
      return std::nullopt;
    tenths = tenths * 10 + (c - '0');
  }
  if (tenth[0] < '0' || tenth[0] > '9')
    return std::nullopt;
  tenths = tenths * 10 + (tenth[0] - '0');
  if (tenths > kMaxStartDelayTenths)
    return std::nullopt;
  return tenths;
}

std::string TenthsText(long long tenths) {
  const long long size = std::llabs(tenths);
  std::string text = tenths < 0 ? "-" : "";
  text.append(std::to_string(size / 10)).append(".").append(std::to_string(size % 10));
  return text;
}

ClockCheck CheckCameraClock(std::string_view pageTime, std::string_view timeStamp) {
  const auto page = ReadingOf(pageTime);
  const auto stamp = ReadingOf(timeStamp);
  if (!page || !stamp)
    return {std::nullopt, "Enter the page's time as HH:MM:SS.t and the time stamp as HH:MM:SS"};
  long long ahead = stamp->tenthsOfDay - page->tenthsOfDay;
  if (page->day && stamp->day) {
    ahead += (*stamp->day - *page->day) * kTenthsPerDay;
  } else {
    // Times of day alone: the two are the nearest across midnight, twelve hours apart at most.
    ahead = ahead - FloorDiv(ahead + kTenthsPerHalfDay, kTenthsPerDay) * kTenthsPerDay;
    if (ahead == -kTenthsPerHalfDay)
      ahead = kTenthsPerHalfDay;
  }
  if (std::llabs(ahead) > kTenthsPerHalfDay)
    return {std::nullopt,
            "The two times are more than 12 hours apart: they cannot be of the same frame"};
  std::string message = "The camera's clock is ";
  if (ahead == 0)
    message += "right to a tenth of a second";
  else
    message += TenthsText(std::llabs(ahead)) + (ahead > 0 ? " s ahead" : " s behind");
  return {ahead, message};
}

std::optional<int> CorrectedStartDelay(int startDelayTenths, long long aheadTenths) {
  const long long corrected = startDelayTenths - aheadTenths;
  if (corrected < 0 || corrected > kMaxStartDelayTenths)
    return std::nullopt;
  return static_cast<int>(corrected);
}

} // namespace settings
