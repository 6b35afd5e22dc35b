#include "rtl/TimeZone.h"
#include "rtl/Exception.h"
#include "rtl/SystemClock.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

using rtl::TDateTime;
using rtl::UnixSeconds;

// A zone that moves from `before` to `after` at `change` and keeps to it.
class OneChangeZone final : public rtl::TimeZone {
public:
  OneChangeZone(UnixSeconds change, int before, int after)
      : change_(change), before_(before), after_(after) {}
  int OffsetAt(UnixSeconds instant) const override { return instant < change_ ? before_ : after_; }

private:
  UnixSeconds change_;
  int before_, after_;
};

std::string Text(const TDateTime& value) {
  return rtl::FormatDateTime("yyyy", value) + "-" + rtl::FormatDateTime("mm", value) + "-" +
         rtl::FormatDateTime("dd", value) + " " + rtl::FormatDateTime("hh", value) + ":" +
         rtl::FormatDateTime("nn", value) + ":" + rtl::FormatDateTime("ss", value);
}

// 2026-03-29 01:00:00 UTC, where central Europe goes from +01:00 to +02:00.
constexpr UnixSeconds kSpring = 1774746000;

TEST(FixedOffsetOf, ReadsUtcAndSignedHoursAndMinutes) {
  struct Case {
    const char* name;
    std::optional<int> offset;
  };
  const Case cases[] = {
      {"UTC", 0},           {"UTC+05:45", 20700},  {"UTC-03:30", -12600},
      {"UTC+14:00", 50400}, {"UTC-12:00", -43200}, {"UTC+00:00", 0},
      {"UTC+14:01", {}},    {"UTC+5:45", {}},      {"UTC+05:60", {}},
      {"UTC+0545", {}},     {"UTC 05:45", {}},     {"utc", {}},
      {"GMT", {}},          {"UTC+05:45:00", {}},  {"", {}},
      {"UTC-", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rtl::FixedOffsetOf(c.name), c.offset) << c.name;
}

TEST(OffsetName, NamesWhatFixedOffsetOfReads) {
  for (const int offset : {0, 20700, -12600, 50400, -43200, 3600})
    EXPECT_EQ(rtl::FixedOffsetOf(rtl::OffsetName(offset)), offset) << offset;
  EXPECT_EQ(rtl::OffsetName(-12600), "UTC-03:30");
  EXPECT_EQ(rtl::OffsetName(0), "UTC");
}

TEST(UtcDateTimeOf, CountsFrom1970BothWaysToTheEndsOfFourDigitYears) {
  struct Case {
    UnixSeconds instant;
    TDateTime value;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {-1, {1969, 12, 31, 23, 59, 59}},
      {kSpring, {2026, 3, 29, 1, 0, 0}},
      {951782400, {2000, 2, 29, 0, 0, 0}},
      {-30610224000LL, {1000, 1, 1, 0, 0, 0}},
      {253402300799LL, {9999, 12, 31, 23, 59, 59}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(rtl::UtcDateTimeOf(c.instant)), Text(c.value)) << c.instant;
    EXPECT_EQ(rtl::UtcInstantOf(c.value), c.instant);
  }
}

TEST(InstantOfWallTime, TakesTheEarlierOfARepeatedHourAndNoneOfASkippedOne) {
  const OneChangeZone spring(kSpring, 3600, 7200);
  EXPECT_EQ(rtl::InstantOfWallTime(spring, {2026, 3, 29, 1, 59, 59}), kSpring - 1);
  EXPECT_EQ(rtl::InstantOfWallTime(spring, {2026, 3, 29, 2, 0, 0}), std::nullopt);
  EXPECT_EQ(rtl::InstantOfWallTime(spring, {2026, 3, 29, 2, 59, 59}), std::nullopt);
  EXPECT_EQ(rtl::InstantOfWallTime(spring, {2026, 3, 29, 3, 0, 0}), kSpring);

  // Back from +02:00 to +01:00: 02:00 to 02:59:59 come twice.
  const OneChangeZone autumn(kSpring, 7200, 3600);
  EXPECT_EQ(rtl::InstantOfWallTime(autumn, {2026, 3, 29, 2, 0, 0}), kSpring - 3600);
  EXPECT_EQ(rtl::InstantOfWallTime(autumn, {2026, 3, 29, 2, 59, 59}), kSpring - 1);
  EXPECT_EQ(rtl::InstantOfWallTime(autumn, {2026, 3, 29, 3, 0, 0}), kSpring + 3600);
  EXPECT_EQ(rtl::InstantOfWallTime(autumn, {2026, 3, 29, 1, 59, 59}), kSpring - 3601);
}

TEST(InstantOfWallTime, FindsADayThatAZoneSkipsWhole) {
  // A zone that jumps from -10:00 to +14:00, as Samoa's clocks skipped 30 December 2011.
  const UnixSeconds change = rtl::UtcInstantOf({2011, 12, 30, 10, 0, 0});
  const OneChangeZone zone(change, -36000, 50400);
  EXPECT_EQ(rtl::InstantOfWallTime(zone, {2011, 12, 29, 23, 59, 59}), change - 1);
  EXPECT_EQ(rtl::InstantOfWallTime(zone, {2011, 12, 30, 12, 0, 0}), std::nullopt);
  EXPECT_EQ(rtl::InstantOfWallTime(zone, {2011, 12, 31, 0, 0, 0}), change);
}

TEST(NextOffsetChange, FindsTheChangeToTheSecondWithinTheSpanOnly) {
  const OneChangeZone zone(kSpring, 3600, 7200);
  EXPECT_EQ(rtl::NextOffsetChange(zone, kSpring - 100 * 86400 - 17, kSpring + 86400), kSpring);
  EXPECT_EQ(rtl::NextOffsetChange(zone, kSpring - 1, kSpring + 1), kSpring);
  EXPECT_EQ(rtl::NextOffsetChange(zone, kSpring - 100 * 86400, kSpring - 1), std::nullopt);
  EXPECT_EQ(rtl::NextOffsetChange(zone, kSpring, kSpring + 183 * 86400), std::nullopt);
}

TEST(FindTimeZone, KnowsFixedOffsetsEverywhereAndNoMadeUpNames) {
  EXPECT_EQ(rtl::FindTimeZone("UTC+05:45")->OffsetAt(kSpring), 20700);
  EXPECT_EQ(rtl::FindTimeZone("UTC")->OffsetAt(0), 0);
  for (const auto* name : {"Mars/Olympus_Mons", "", "../../etc/passwd", "/etc/localtime", "Europe/",
                           "Europe//Berlin", "zone.tab", "tzdata.zi", "Europe/.."})
    EXPECT_EQ(rtl::FindTimeZone(name), nullptr) << name;
}

TEST(LocalTimeZone, ShowsWhatTheLocalClockShows) {
  // The local clock reads the kernel's coarse clock, which may lag the precise one by a tick of
  // a few milliseconds: read until the span from a tick before the first reading to the last
  // lies within one second. An attempt that fails waits past the start of the second that
  // spoiled it, so that the next one does not fall into the same span.
  constexpr long long kCoarseLagMicros = 20000;
  for (int attempt = 0; attempt < 5; ++attempt) {
    const auto first = rtl::SystemClockMicros();
    const auto local = rtl::LocalClock();
    const auto second = (first - kCoarseLagMicros) / 1000000;
    if (rtl::SystemClockMicros() / 1000000 != second) {
      std::this_thread::sleep_for(std::chrono::microseconds(2 * kCoarseLagMicros));
      continue;
    }
    EXPECT_EQ(Text(rtl::WallTimeAt(*rtl::LocalTimeZone(), second)), Text(local));
    return;
  }
  ADD_FAILURE() << "the clock never held still for a second";
}

TEST(SystemTimeZone, ReadsTheSystemsDatabaseWhereItHasOne) {
  if (!rtl::SystemZoneNamesKnown()) {
    EXPECT_EQ(rtl::SystemTimeZone("Europe/Berlin"), nullptr);
    return;
  }
  const auto berlin = rtl::SystemTimeZone("Europe/Berlin");
  ASSERT_NE(berlin, nullptr);
  EXPECT_EQ(berlin->OffsetAt(kSpring - 1), 3600);
  EXPECT_EQ(berlin->OffsetAt(kSpring), 7200);
  // Far beyond the last change the file lists: its rule for the years after.
  const UnixSeconds spring2400 = rtl::UtcInstantOf({2400, 3, 26, 1, 0, 0});
  EXPECT_EQ(berlin->OffsetAt(spring2400 - 1), 3600);
  EXPECT_EQ(berlin->OffsetAt(spring2400), 7200);
  // An old spelling is a link to the current zone.
  ASSERT_NE(rtl::SystemTimeZone("Asia/Calcutta"), nullptr);
  EXPECT_EQ(rtl::SystemTimeZone("Asia/Calcutta")->OffsetAt(kSpring), 19800);
}

// An instant that the system's calendar cannot take: past the years of the C library's int on
// Linux, past 30827 on Windows.
#ifdef _WIN32
constexpr UnixSeconds kBeyondTheSystemsYears = 40000LL * 31556952;
#else
constexpr UnixSeconds kBeyondTheSystemsYears = 100000000000000000LL;
#endif

TEST(SystemTimeZone, ThatCannotTellIsAnErrorNamingTheZoneNeverUtc) {
  const auto message = [](const rtl::TimeZone& zone) {
    try {
      return "offset " + std::to_string(zone.OffsetAt(kBeyondTheSystemsYears));
    } catch (const rtl::EOSError& error) {
      return error.Message();
    }
  };
  const std::string local = message(*rtl::LocalTimeZone());
  EXPECT_TRUE(local.starts_with("Cannot read the time zone of this computer. ")) << local;
  if (rtl::SystemZoneNamesKnown()) {
    const std::string named = message(*rtl::SystemTimeZone("Asia/Kathmandu"));
    EXPECT_TRUE(named.starts_with("Cannot read the time zone Asia/Kathmandu. ")) << named;
  }
}

} // namespace
