/*
 * Checks the arithmetic of setting a camera's clock. A reading in milliseconds is cut to its
 * second, a lead in seconds is added to give the written instant, and the cue lies a start delay,
 * in tenths of a second, before that instant. Further tests cover the countdown to the cue and the
 * parsing of leads and delays. The last ones compare a page time with a time stamp and use the
 * difference, again in tenths, to correct the start delay.
 */
#include "settings/CameraClock.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "rtl/Calendar.h"
#include "rtl/Exception.h"
#include "settings/ConfigurationText.h"
#include "support/ZoneCases.h"

namespace {

using settings::UnixMillis;

// Uses the separators of the table's wall times, so that the two can be compared as text.
std::string WallText(const rtl::TDateTime& value) {
  const auto fields = settings::FieldsOf(value);
  return fields.year + "-" + fields.month + "-" + fields.day + " " + fields.hour + ":" +
         fields.minute + ":" + fields.second;
}

// 2026-12-17 04:35:30 UTC.
constexpr rtl::UnixSeconds kInstant = 1797482130;

// The table shared with the page's tests: the wall time of each row is the zone's at the row's
// instant, and the lead added to that instant gives the row's DateTime line.
TEST(ZoneCases, EveryRowGivesItsDateTimeLine) {
  const auto& cases = testing_support::ZoneCases();
  // A table that came back empty or cut short would otherwise pass, as the loop would have little
  // or nothing to check.
  ASSERT_GE(cases.size(), 40u);
  int rowsRun = 0;
  for (const auto& row : cases) {
    const auto zone = rtl::FindTimeZone(row.zone);
    if (!zone) {
      // A row may go unchecked only on a system that has no zone names; elsewhere an unknown zone
      // is a failure.
      EXPECT_FALSE(rtl::SystemZoneNamesKnown()) << row.zone;
      continue;
    }
    ++rowsRun;
    const auto wall = rtl::ParseDateTime(row.at, "yyyy-mm-dd hh:nn:ss");
    ASSERT_TRUE(wall) << testing_support::CaseName(row);
    const auto instant = rtl::InstantOfWallTime(*zone, *wall);
    // The zone's clock never shows this wall time, so there is no instant and the rest of the row
    // does not apply.
    if (row.skipped) {
      EXPECT_EQ(instant, std::nullopt) << testing_support::CaseName(row);
      continue;
    }
    // A wall time that comes twice gives its earlier instant, so that is the one such a row has to
    // hold.
    ASSERT_EQ(instant, row.instant) << testing_support::CaseName(row);
    EXPECT_EQ(WallText(rtl::WallTimeAt(*zone, row.instant)), row.at)
        << testing_support::CaseName(row);
    EXPECT_EQ(
        settings::DateTimeLine(settings::SettingForInstant(*zone, row.instant, row.lead).fields),
        row.dateTime)
        << testing_support::CaseName(row);
    // The last millisecond still belongs to the row's second: 999 ms must not round up to the next
    // one.
    EXPECT_EQ(settings::SettingForReading(*zone, row.instant * 1000 + 999, row.lead).instant,
              row.instant + row.lead)
        << testing_support::CaseName(row);
  }
  // Fails the test if every row was passed over for an unknown zone.
  EXPECT_GT(rowsRun, 0);
}

TEST(SettingForReading, CutsTheReadingToItsSecondBeforeTheLead) {
  const auto utc = rtl::FixedOffsetZone(0);
  struct Case {
    UnixMillis reading;
    long long lead;
    rtl::UnixSeconds instant;
  };
  // Readings before 1970 are cut downwards, not towards zero: -1 ms lies in second -1, and -1001
  // ms lies in second -2, which a lead of 1 brings to -1.
  const Case cases[] = {
      {kInstant * 1000, 0, kInstant},
      {kInstant * 1000 + 999, 0, kInstant},
      {kInstant * 1000 + 999, 20, kInstant + 20},
      {-1, 0, -1},
      {-1000, 0, -1},
      {-1001, 1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(settings::SettingForReading(*utc, c.reading, c.lead).instant, c.instant)
        << c.reading << " + " << c.lead;
  // A lead of a whole day changes the date and keeps the time of day, and the 999 ms do not turn
  // :30 into :31.
  EXPECT_EQ(settings::DateTimeLine(
                settings::SettingForReading(*utc, kInstant * 1000 + 999, 86400).fields),
            "DateTime=2026/12/18-04:35:30");
}

TEST(SettingForInstant, RefusesAWallTimePastTheYear9999) {
  const auto end = rtl::UtcInstantOf({9999, 12, 31, 23, 59, 59});
  EXPECT_EQ(
      settings::DateTimeLine(settings::SettingForInstant(*rtl::FixedOffsetZone(0), end, 0).fields),
      "DateTime=9999/12/31-23:59:59");
  // One second more is the start of the year 10000.
  EXPECT_THROW(settings::SettingForInstant(*rtl::FixedOffsetZone(0), end, 1), rtl::Exception);
  // The instant is within the years, the wall time of the zone is not.
  EXPECT_THROW(settings::SettingForInstant(*rtl::FixedOffsetZone(3600), end, 0), rtl::Exception);
}

TEST(Cue, ComesTheStartUpTimeBeforeTheWrittenInstant) {
  EXPECT_EQ(settings::CueOf(kInstant, 0), kInstant * 1000);
  // 25 tenths are 2500 ms, while the instant is in seconds and has to be multiplied by 1000.
  EXPECT_EQ(settings::CueOf(kInstant, 25), kInstant * 1000 - 2500);
  EXPECT_EQ(settings::CueOf(kInstant, 300), kInstant * 1000 - 30000);
}

TEST(LeavesTimeForCue, AsksForThreeSecondsAfterTheWrittenSecond) {
  struct Case {
    long long lead;
    int startDelayTenths;
    bool leaves;
  };
  // The lead less the start delay must be at least 30 tenths. A lead of 20 s with a delay of 170
  // leaves 200 - 170 = 30 and passes; with 171 it leaves 29 and fails.
  const Case cases[] = {
      {0, 0, false},    {2, 0, false},   {3, 0, true},     {3, 1, false},      {20, 170, true},
      {20, 171, false}, {33, 300, true}, {32, 300, false}, {86400, 300, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settings::LeadLeavesTimeForCue(c.lead, c.startDelayTenths), c.leaves)
        << c.lead << " s, " << c.startDelayTenths;
    // The same through a reading at any moment of its second.
    for (const UnixMillis withinSecond : {0, 1, 999}) {
      // The answer must not depend on where in its second the reading falls. With a lead of 3 and
      // no delay, a reading at +999 ms is only 2001 ms before the cue and still passes, while a
      // lead of 3 with a delay of 1 fails even at +0 with 2900 ms left.
      const UnixMillis reading = kInstant * 1000 + withinSecond;
      const auto setting = settings::SettingForReading(*rtl::FixedOffsetZone(0), reading, c.lead);
      EXPECT_EQ(
          settings::LeavesTimeForCue(reading, settings::CueOf(setting.instant, c.startDelayTenths)),
          c.leaves)
          << c.lead << " s, " << c.startDelayTenths << ", +" << withinSecond << " ms";
    }
  }
}

TEST(IsLead, HoldsZeroToADay) {
  EXPECT_FALSE(settings::IsLead(-1));
  EXPECT_TRUE(settings::IsLead(0));
  // Both ends belong to the range.
  EXPECT_TRUE(settings::IsLead(settings::kMaxLead));
  EXPECT_EQ(settings::kMaxLead, 86400);
  EXPECT_FALSE(settings::IsLead(settings::kMaxLead + 1));
}

// The one reading of a lead that zedcfg's --lead and the page's field share.
TEST(LeadOf, ReadsDecimalSecondsFromZeroToADay) {
  // Leading zeros are accepted; signs, blanks, fractions and exponents are not. The last text is
  // too large for a long long and must be refused, not wrapped into some smaller number.
  const std::pair<std::string_view, std::optional<long long>> cases[] = {
      {"0", 0},
      {"86400", 86400},
      {"007", 7},
      {"86401", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+5", std::nullopt},
      {"1.5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e3", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& [text, lead] : cases)
    EXPECT_EQ(settings::LeadOf(text), lead) << '"' << text << '"';
}

TEST(SecondsToCue, CountsWholeSecondsUpToTheCueAndTheLatenessAfter) {
  const UnixMillis cue = kInstant * 1000 - 2500;
  struct Case {
    UnixMillis beforeCue; // cue − now
    long long seconds;
    long long tenthsLate;
  };
  // Seconds are rounded up, so 9999 ms count as 10 and 1 ms as 1, and 0 appears only once the cue
  // is reached. Lateness is rounded down to tenths: 99 ms late gives 0, and 1234 ms gives 12.
  const Case cases[] = {
      {10000, 10, 0}, {9999, 10, 0}, {9000, 9, 0},   {1, 1, 0},        {0, 0, 0},
      {-99, 0, 0},    {-100, 0, 1},  {-1234, 0, 12}, {-60000, 0, 600},
  };
  for (const auto& c : cases) {
    // The present moment is worked back from the cue; a negative beforeCue puts it after the cue.
    EXPECT_EQ(settings::SecondsToCue(cue - c.beforeCue, cue), c.seconds) << c.beforeCue;
    EXPECT_EQ(settings::TenthsLate(cue - c.beforeCue, cue), c.tenthsLate) << c.beforeCue;
  }
}

TEST(CueWallTime, NamesTheNearestSecondOfTheZone) {
  // 20700 s are 5:45 hours, which takes 04:35:30 UTC to 10:20:30.
  const auto kathmandu = rtl::FixedOffsetZone(20700);
  EXPECT_EQ(settings::TimeOfDayText(settings::CueWallTime(*kathmandu, kInstant * 1000)),
            "10:20:30");
  // Exactly half a second before rounds up to :30; one millisecond more rounds down to :29.
  EXPECT_EQ(settings::TimeOfDayText(settings::CueWallTime(*kathmandu, kInstant * 1000 - 500)),
            "10:20:30");
  EXPECT_EQ(settings::TimeOfDayText(settings::CueWallTime(*kathmandu, kInstant * 1000 - 501)),
            "10:20:29");
  // 3:30 hours behind UTC is 01:05:30, and 2.5 s earlier is 01:05:27.5, which rounds up to :28.
  EXPECT_EQ(settings::TimeOfDayText(
                settings::CueWallTime(*rtl::FixedOffsetZone(-12600), kInstant * 1000 - 2500)),
            "01:05:28");
}

TEST(StartDelayOf, TakesSecondsFrom0To30InTenths) {
  struct Case {
    const char* text;
    std::optional<int> tenths;
  };
  // A point needs a digit before it and exactly one after it. 30.1 would be 301 tenths, one over
  // the limit.
  const Case cases[] = {
      {"0", 0},     {"2", 20},  {"2.5", 25},  {"0.1", 1},  {"30", 300}, {"30.0", 300}, {"07", 70},
      {"30.1", {}}, {"31", {}}, {"2.55", {}}, {"2.", {}},  {".5", {}},  {"-1", {}},    {"", {}},
      {"2,5", {}},  {" 2", {}}, {"2 ", {}},   {"100", {}}, {"1e1", {}}, {"+2", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(settings::StartDelayOf(c.text), c.tenths) << '"' << c.text << '"';
}

TEST(TenthsText, WritesOneDigitAfterThePoint) {
  EXPECT_EQ(settings::TenthsText(4), "0.4");
  EXPECT_EQ(settings::TenthsText(120), "12.0");
  // Quotient and remainder of a negative number both carry the sign in C++, yet it may appear only
  // once in the text.
  EXPECT_EQ(settings::TenthsText(-25), "-2.5");
  EXPECT_EQ(settings::TenthsText(0), "0.0");
}

TEST(CheckCameraClock, SaysHowFarTheCameraIsAheadOrBehindMidnightIncluded) {
  struct Case {
    const char* page;
    const char* stamp;
    std::optional<long long> ahead;
    const char* message;
  };
  // The difference is the stamp less the page time, in tenths, and a missing tenth counts as 0.
  // Times of day alone take the shorter way round midnight: 12:00:00.1 less 00:00:00.0 is 432001,
  // more than half a day, so a day of 864000 is taken off and -431999 remains.
  const Case cases[] = {
      {"10:20:30.6", "10:20:31", 4, "The camera's clock is 0.4 s ahead"},
      {"10:20:31.4", "10:20:31", -4, "The camera's clock is 0.4 s behind"},
      {"10:20:31.0", "10:20:31", 0, "The camera's clock is right to a tenth of a second"},
      {"10:20:31", "10:20:31", 0, "The camera's clock is right to a tenth of a second"},
      {"10:20:19.9", "10:20:31", 111, "The camera's clock is 11.1 s ahead"},
      {"10:21:31.0", "10:20:31", -600, "The camera's clock is 60.0 s behind"},
      // Across midnight, either way.
      {"23:59:59.8", "00:00:00", 2, "The camera's clock is 0.2 s ahead"},
      {"00:00:00.3", "23:59:59", -13, "The camera's clock is 1.3 s behind"},
      {"2026-12-17 23:59:59.5", "2026/12/18 00:00:00", 5, "The camera's clock is 0.5 s ahead"},
      {"2026-12-31 23:59:59.9", "2027-01-01 00:00:01", 11, "The camera's clock is 1.1 s ahead"},
      // A date on one side only: the times of day alone.
      {"2026-12-17 23:59:59.8", "00:00:00", 2, "The camera's clock is 0.2 s ahead"},
      // Twelve hours is as far as times of day can be apart.
      {"00:00:00.0", "12:00:00", 432000, "The camera's clock is 43200.0 s ahead"},
      {"00:00:00.0", "12:00:00.1", -431999, "The camera's clock is 43199.9 s behind"},
  };
  for (const auto& c : cases) {
    const auto check = settings::CheckCameraClock(c.page, c.stamp);
    EXPECT_EQ(check.aheadTenths, c.ahead) << c.page << " / " << c.stamp;
    EXPECT_EQ(check.message, c.message) << c.page << " / " << c.stamp;
  }
}

TEST(CheckCameraClock, RefusesReadingsThatCannotBeRight) {
  const std::string malformed =
      "Enter the page's time as HH:MM:SS.t and the time stamp as HH:MM:SS";
  const std::string apart =
      "The two times are more than 12 hours apart: they cannot be of the same frame";
  struct Case {
    const char* page;
    const char* stamp;
    // A reference to one of the two strings above, which therefore have to outlive the table.
    const std::string& message;
  };
  // With dates on both sides nothing is wrapped round midnight: 22:00:00.1 less 10:00:00.0 is
  // 432001 tenths, one more than twelve hours. 30 February has the right form but is no date, so
  // it counts as malformed.
  const Case cases[] = {
      {"10:20", "10:20:31", malformed},
      {"10:20:30.4", "", malformed},
      {"24:00:00.0", "00:00:00", malformed},
      {"10:60:00.0", "10:20:31", malformed},
      {"10:20:30.45", "10:20:31", malformed},
      {"10:20:30,4", "10:20:31", malformed},
      {"10:20:30.4 ", "10:20:31", malformed},
      {"10:20:30.4", "10:20:31 PM", malformed},
      {"2026-02-30 10:20:30.4", "10:20:31", malformed},
      {"2026-12-17 10:00:00.0", "2026/12/17 22:00:00.1", apart},
      {"2026-12-18 10:00:00.0", "2026/12/17 10:00:00", apart},
  };
  for (const auto& c : cases) {
    const auto check = settings::CheckCameraClock(c.page, c.stamp);
    EXPECT_EQ(check.aheadTenths, std::nullopt) << c.page << " / " << c.stamp;
    EXPECT_EQ(check.message, c.message) << c.page << " / " << c.stamp;
  }
}

TEST(CorrectedStartDelay, TakesTheErrorOffWithin0To30Seconds) {
  // The error is subtracted from the delay, so being behind, a negative error, lengthens it.
  EXPECT_EQ(settings::CorrectedStartDelay(20, 4), 16);  // ahead: it started sooner
  EXPECT_EQ(settings::CorrectedStartDelay(20, -4), 24); // behind: later
  EXPECT_EQ(settings::CorrectedStartDelay(20, 0), 20);
  EXPECT_EQ(settings::CorrectedStartDelay(4, 4), 0);
  // 2 - 4 is below zero and gives no value; it is not clamped to 0. The same holds at the upper
  // end, where 295 + 6 is 301.
  EXPECT_EQ(settings::CorrectedStartDelay(2, 4), std::nullopt);
  EXPECT_EQ(settings::CorrectedStartDelay(295, -5), 300);
  EXPECT_EQ(settings::CorrectedStartDelay(295, -6), std::nullopt);
}

} // namespace
