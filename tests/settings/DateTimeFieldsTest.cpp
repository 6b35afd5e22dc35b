/*
 * Checks that the clock text pads each field, giving 27 characters: 7 blanks, the date's 10, 2
 * blanks and the time's 8.
 */
#include "settings/DateTimeFields.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockText, SeparatesTheDateWithColonsToo) {
  EXPECT_EQ(settings::ClockText(settings::FieldsOf({2018, 12, 31, 23, 59, 59})),
            "       2018:12:31  23:59:59");
  EXPECT_EQ(settings::ClockText(settings::FieldsOf({2019, 1, 1, 0, 0, 0})),
            "       2019:01:01  00:00:00");
  EXPECT_EQ(settings::ClockText(settings::FieldsOf({1000, 1, 1, 0, 0, 0})).size(), 27u);
}

} // namespace
