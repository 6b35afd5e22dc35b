#include "rtl/Calendar.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

using rtl::TDateTime;

std::string Text(const TDateTime& value) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", value.year, value.month,
                value.day, value.hour, value.minute, value.second);
  return text;
}

TEST(IsValidDateTime, TakesRealDatesOfFourDigitYearsOnly) {
  struct Case {
    TDateTime value;
    bool valid;
  };
  const Case cases[] = {
      {{2026, 12, 16, 10, 20, 30}, true}, {{1000, 1, 1, 0, 0, 0}, true},
      {{9999, 12, 31, 23, 59, 59}, true}, {{999, 12, 31, 23, 59, 59}, false},
      {{10000, 1, 1, 0, 0, 0}, false},    {{2028, 2, 29, 0, 0, 0}, true},
      {{2027, 2, 29, 0, 0, 0}, false},    {{2000, 2, 29, 0, 0, 0}, true}, // divisible by 400
      {{2100, 2, 29, 0, 0, 0}, false},                                    // by 100, not by 400
      {{2026, 4, 31, 0, 0, 0}, false},    {{2026, 0, 1, 0, 0, 0}, false},
      {{2026, 13, 1, 0, 0, 0}, false},    {{2026, 1, 0, 0, 0, 0}, false},
      {{2026, 1, 32, 0, 0, 0}, false},    {{2026, 1, 1, 24, 0, 0}, false},
      {{2026, 1, 1, 0, 60, 0}, false},    {{2026, 1, 1, 0, 0, 60}, false},
      {{2026, 1, 1, -1, 0, 0}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rtl::IsValidDateTime(c.value), c.valid) << Text(c.value);
}

TEST(AddSeconds, CarriesIntoEveryFieldOnTheGregorianCalendar) {
  struct Case {
    TDateTime from;
    long long seconds;
    std::string to;
  };
  const Case cases[] = {
      {{2026, 12, 16, 10, 20, 30}, 0, "2026-12-16 10:20:30"},
      {{2026, 12, 16, 10, 20, 30}, 29, "2026-12-16 10:20:59"},
      {{2026, 12, 16, 10, 20, 30}, 30, "2026-12-16 10:21:00"},
      {{2026, 12, 16, 10, 59, 59}, 1, "2026-12-16 11:00:00"},
      {{2026, 12, 31, 23, 59, 50}, 15, "2027-01-01 00:00:05"},
      {{2028, 2, 28, 23, 59, 59}, 1, "2028-02-29 00:00:00"},
      {{2028, 2, 29, 23, 59, 59}, 1, "2028-03-01 00:00:00"},
      {{2027, 2, 28, 23, 59, 59}, 1, "2027-03-01 00:00:00"},
      {{2100, 2, 28, 12, 0, 0}, 86400, "2100-03-01 12:00:00"},
      {{2000, 2, 28, 12, 0, 0}, 86400, "2000-02-29 12:00:00"},
      {{2026, 4, 30, 0, 0, 0}, 86400, "2026-05-01 00:00:00"},
      {{2026, 3, 29, 1, 30, 0}, 3600, "2026-03-29 02:30:00"}, // no daylight-saving jump
      {{9999, 12, 31, 23, 59, 59}, 1, "10000-01-01 00:00:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Text(rtl::AddSeconds(c.from, c.seconds)), c.to) << Text(c.from) << " + " << c.seconds;
}

TEST(ParseDateTime, ReadsExactlyTheDigitsOfTheLayout) {
  constexpr auto kLayout = "yyyy-mm-dd hh:nn:ss";
  const auto parsed = rtl::ParseDateTime("2028-02-29 07:08:09", kLayout);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(Text(*parsed), "2028-02-29 07:08:09");
  ASSERT_TRUE(rtl::ParseDateTime("2026-12-16T10:20:30", "yyyy-mm-ddThh:nn:ss"));
  EXPECT_EQ(Text(*rtl::ParseDateTime("2018/07/04-09:05:03", "yyyy/mm/dd-hh:nn:ss")),
            "2018-07-04 09:05:03");

  for (const char* text :
       {"2026-12-16T10:20:30", "2026-12-16 10:20", "2026-12-16 10:20:300", "2026-2-16 10:20:30",
        "+026-12-16 10:20:30", "2026-12-16 10:20:3a", "2026-12-16  10:20:3", "2027-02-29 00:00:00",
        "0999-12-31 23:59:59", "2026-12-16 24:00:00", "2026-12-16 10:60:00", "2026-12-16 10:20:60",
        "2026-00-16 10:20:30", "2026-12-00 10:20:30", " 2026-12-16 10:20:30",
        "2026-12-16 10:20:30\n", "", "\xD9\x30\x32\x36-12-16 10:20:30"})
    EXPECT_FALSE(rtl::ParseDateTime(text, kLayout)) << '"' << text << '"';
  EXPECT_FALSE(rtl::ParseDateTime("2026-12-16", "yyyy-mm-dd")) << "a layout without a time";
}

} // namespace
