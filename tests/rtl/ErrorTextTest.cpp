#include "rtl/ErrorText.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(rtl::ErrorDisplayText(c.message), c.shown) << c.message;
}

} // namespace
