#include "forms/rules/ShownCaption.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownCaption, DropsTheMarkOfAnAccessKeyAndShowsADoubledAmpersandAsOne) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"Video Frame Size", "Video Frame Size"},
      {"Date&&Time Sync.", "Date&Time Sync."},
      {"&Exit", "Exit"},
      {"Save && &Quit", "Save & Quit"},
      {"&&&&", "&&"},
      {"&&&x", "&x"},
      {" Disable", " Disable"}, // blanks are part of it
      {"trailing&", "trailing"},
      {"", ""},
  };
  for (const auto& row : cases)
    EXPECT_EQ(forms::ShownCaption(row.caption), row.shown) << row.caption;
}

} // namespace
