#include "forms/rules/ApplicationText.h"

#include <gtest/gtest.h>

#include "forms/rules/DpiScale.h"

namespace {

TEST(TitleFromFileName, CutsAtTheFirstDotAndLowersAllButTheFirstCharacter) {
  EXPECT_EQ(forms::TitleFromFileName("C:\\Program Files\\ZavOrero.exe"), "Zavorero");
  EXPECT_EQ(forms::TitleFromFileName("Cam.Setup.exe"), "Cam");
  EXPECT_EQ(forms::TitleFromFileName("SETUP.EXE"), "Setup");
  EXPECT_EQ(forms::TitleFromFileName("z:/tmp/zedSetup.exe"), "zedsetup");
  EXPECT_EQ(forms::TitleFromFileName("noext"), "noext");
  EXPECT_EQ(forms::TitleFromFileName(""), "");
}

TEST(ScaleToDpi, RoundsLikeMulDiv) {
  EXPECT_EQ(forms::ScaleToDpi(929, 96), 929);
  EXPECT_EQ(forms::ScaleToDpi(170, 144), 255);
  EXPECT_EQ(forms::ScaleToDpi(-11, 144), -17); // -16.5 away from zero
  EXPECT_EQ(forms::ScaleToDpi(1, 144), 2);     // 1.5
  EXPECT_EQ(forms::ScaleToDpi(13, 120), 16);   // 16.25
  EXPECT_EQ(forms::ScaleToDpi(0, 192), 0);
}

} // namespace
