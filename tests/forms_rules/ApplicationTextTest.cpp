#include "forms/rules/ApplicationText.h"

#include <gtest/gtest.h>

#include "forms/rules/DpiScale.h"

namespace {

TEST(ErrorDisplayText, AppendsAPeriodOnlyAfterBytesAboveIt) {
  struct Case {
    std::string message, shown;
  };
  const Case cases[] = {
      {"List index out of bounds (4)", "List index out of bounds (4)"},
      {"Cannot open file Save Config.txt", "Cannot open file Save Config.txt."},
      {"Access is denied.", "Access is denied."},
      {"Done!", "Done!"},
      {"a,", "a,"},
      {"a-", "a-"},
      {"quote'", "quote'"},
      {"blank ", "blank "},
      {"digit 7", "digit 7."},
      {"colon:", "colon:."},
      {"question?", "question?."},
      {"slash/", "slash/."}, // "/" is the byte right above "."
      {"high byte \xE9", "high byte \xE9."},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(forms::ErrorDisplayText(c.message), c.shown) << c.message;
}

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
