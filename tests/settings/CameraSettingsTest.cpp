/*
 * Checks the tables behind the camera's option groups: which option is the default, which line an
 * option writes, and how an option is found again from its line or its word. An option is known by
 * its index within its group. DefaultChoiceSet holds that index, OptionLine takes it, and
 * FindOption and FindOptionWord return it, so reordering a group's options affects all of them.
 */
#include "settings/CameraSettings.h"

#include <set>

#include <gtest/gtest.h>

#include "settings/OptionWords.h"

namespace {

using settings::Group;

TEST(CameraSettings, DefaultChoiceSetIsTheMarkedOptionOfEachGroup) {
  const auto defaults = settings::DefaultChoiceSet();
  // The default is an index into the group's options; comparing the caption shows which option it
  // really picks.
  EXPECT_EQ(settings::GroupOf(Group::VideoSize).options[defaults[Group::VideoSize]].caption,
            "1080p@30");
  EXPECT_EQ(settings::GroupOf(Group::VideoQuality).options[defaults[Group::VideoQuality]].caption,
            "Super Fine");
  EXPECT_EQ(settings::GroupOf(Group::Flicker).options[defaults[Group::Flicker]].caption, "50Hz");
  EXPECT_EQ(settings::GroupOf(Group::Color).options[defaults[Group::Color]].caption, "Natural");
  EXPECT_EQ(settings::GroupOf(Group::TimeStamp).options[defaults[Group::TimeStamp]].caption,
            "Enable");
}

TEST(CameraSettings, OptionLinesCarryTheCamerasCodes) {
  struct Case {
    Group group;
    std::size_t option;
    std::string line;
  };
  // The number in a line is not always the option's index: options 0 and 1 of VideoSize and of
  // TimeStamp write 1 and 3.
  const Case cases[] = {
      {Group::VideoSize, 0, "VideoSize=1"},
      {Group::VideoSize, 1, "VideoSize=3"},
      {Group::VideoQuality, 0, "VideoQuality=0"},
      {Group::VideoQuality, 1, "VideoQuality=1"},
      {Group::Flicker, 0, "Flicker=0"},
      {Group::Flicker, 1, "Flicker=1"},
      {Group::Color, 0, "Color=0"},
      {Group::Color, 1, "Color=1"},
      {Group::Color, 2, "Color=2"},
      {Group::TimeStamp, 0, "TimeStamp=1"},
      {Group::TimeStamp, 1, "TimeStamp=3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settings::OptionLine(c.group, c.option), c.line);
    // The way back: the line just checked must lead to the same index.
    EXPECT_EQ(settings::FindOption(c.group, c.line), c.option) << c.line;
  }
  // The leading space is part of the caption.
  EXPECT_EQ(settings::GroupOf(Group::TimeStamp).options[1].caption, " Disable");
  EXPECT_EQ(settings::LongestOptionLine(), std::string("VideoQuality=0").size());
}

TEST(CameraSettings, FindOptionComparesByteForByte) {
  // Other case, blanks, a carriage return left at the end or a further digit each prevent a match;
  // VideoSize=33 must not be found by its beginning.
  for (const char* line : {"videosize=3", "VideoSize=3 ", "VideoSize = 3", " VideoSize=3",
                           "VideoSize=3\r", "VideoSize=0", "", "VideoSize=33"})
    EXPECT_FALSE(settings::FindOption(Group::VideoSize, line)) << '"' << line << '"';
  EXPECT_FALSE(settings::FindOption(Group::Color, "Color=3"));
}

TEST(CameraSettings, RadioButtonsAndSavedLinesAreUnique) {
  std::set<std::string_view> buttons;
  std::set<std::size_t> savedLines;
  std::size_t options = 0;
  for (const auto& group : settings::ChoiceGroups()) {
    savedLines.insert(group.savedLine);
    for (std::size_t at = 0; at < group.optionCount; ++at, ++options)
      buttons.insert(group.options[at].radioButton);
  }
  // A set keeps equal names once, so a radio button used twice would make it smaller than the
  // count of options.
  EXPECT_EQ(buttons.size(), options);
  EXPECT_EQ(options, 11u);
  // Saved lines are counted from 0 and leave no gap.
  EXPECT_EQ(savedLines, (std::set<std::size_t>{0, 1, 2, 3, 4}));
}

TEST(OptionWords, NameEveryOptionInAnyCase) {
  struct Case {
    Group group;
    const char* word;
    std::size_t option;
  };
  const Case cases[] = {
      {Group::VideoSize, "1080p30", 0},
      {Group::VideoSize, "720P60", 1},
      {Group::VideoQuality, "Super-Fine", 0},
      {Group::VideoQuality, "fine", 1},
      {Group::Flicker, "50Hz", 0},
      {Group::Flicker, "60HZ", 1},
      {Group::Color, "natural", 0},
      {Group::Color, "Vivid", 1},
      {Group::Color, "PALE", 2},
      {Group::TimeStamp, "enable", 0},
      {Group::TimeStamp, "Disable", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(settings::FindOptionWord(c.group, c.word), c.option) << c.word;
  // Only case is ignored; hyphens and blanks have to match. The last word is a good one for Color,
  // but the search stays within the group asked for.
  for (const char* word : {"", "fine ", "superfine", "super fine", "720p", "Fine\n", "vivid"})
    EXPECT_FALSE(settings::FindOptionWord(Group::VideoQuality, word)) << '"' << word << '"';

  std::set<std::string_view> options;
  for (const auto& words : settings::OptionWords())
    options.insert(words.option);
  // Compared as a set, so the order of the entries does not matter.
  EXPECT_EQ(options, (std::set<std::string_view>{"video-size", "quality", "flicker", "color",
                                                 "time-stamp"}));
}

} // namespace
