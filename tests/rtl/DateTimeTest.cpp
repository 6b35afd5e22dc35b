#include "rtl/DateTime.h"

#include <gtest/gtest.h>

#include "rtl/Exception.h"

namespace {

TEST(FormatDateTime, FormatsEachFieldAloneZeroPadded) {
  const rtl::TDateTime instant{987, 7, 4, 9, 5, 3};
  EXPECT_EQ(rtl::FormatDateTime("yyyy", instant), "0987");
  EXPECT_EQ(rtl::FormatDateTime("mm", instant), "07");
  EXPECT_EQ(rtl::FormatDateTime("dd", instant), "04");
  EXPECT_EQ(rtl::FormatDateTime("hh", instant), "09");
  EXPECT_EQ(rtl::FormatDateTime("nn", instant), "05");
  EXPECT_EQ(rtl::FormatDateTime("SS", instant), "03");
  EXPECT_EQ(rtl::FormatDateTime("hh", {2018, 12, 31, 23, 59, 59}), "23");
}

TEST(FormatDateTime, RejectsFormatsItDoesNotKnow) {
  EXPECT_THROW(rtl::FormatDateTime("yy", {}), rtl::Exception);
  EXPECT_THROW(rtl::FormatDateTime("yyyy/mm", {}), rtl::Exception);
}

TEST(Now, ReadsTheLocalClockUnlessPinned) {
  const auto local = rtl::LocalClock();
  EXPECT_GE(local.year, 2020);
  EXPECT_TRUE(local.month >= 1 && local.month <= 12);
  {
    rtl::ScopedClock pinned([] { return rtl::TDateTime{2018, 7, 4, 9, 5, 3}; });
    EXPECT_EQ(rtl::Now().year, 2018);
    EXPECT_EQ(rtl::Now().second, 3);
  }
  EXPECT_GE(rtl::Now().year, 2020);
}

} // namespace
