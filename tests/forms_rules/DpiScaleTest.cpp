#include "forms/rules/DpiScale.h"

#include <gtest/gtest.h>

namespace {

TEST(ScaleToDpi, RoundsLikeMulDiv) {
  EXPECT_EQ(forms::ScaleToDpi(929, 96), 929);
  EXPECT_EQ(forms::ScaleToDpi(170, 144), 255);
  EXPECT_EQ(forms::ScaleToDpi(-11, 144), -17); // -16.5 away from zero
  EXPECT_EQ(forms::ScaleToDpi(1, 144), 2);     // 1.5
  EXPECT_EQ(forms::ScaleToDpi(13, 120), 16);   // 16.25
  EXPECT_EQ(forms::ScaleToDpi(0, 192), 0);
}

} // namespace
