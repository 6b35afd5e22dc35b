/*
 * Pins, byte for byte, the texts composed for the two files, from choices and clock fields or from
 * the defaults. A composed configuration ends its VideoClipTime line with a blank; the default one
 * has none there but an extra LF after the clock, and its own size and color codes. The tests of
 * the reader rest on these same differences, so the odd bytes are part of the format.
 */
#include "settings/ConfigurationText.h"

#include <gtest/gtest.h>

#include "settings/SavedChoicesText.h"

namespace {

using settings::Group;

const settings::DateTimeFields kJuly4th = settings::FieldsOf({2018, 7, 4, 9, 5, 3});

TEST(ConfigurationText, DefaultChoicesGiveTheWorkedExample) {
  const std::string expected =
      "VideoSize=1\r\nVideoQuality=0\r\nRecordWithAudio=0\r\nEV=6\r\nVideoClipTime=5 \r\n"
      "Color=0\r\nAutoPowerOff=1\r\nFlicker=0\r\nTimeStamp=1\r\nMotionSensitivity=3\r\n"
      "TimeStampLogoTXT= \r\nDateTime=2018/07/04-09:05:03\r\ndelete=1";
  const auto text = settings::ComposeConfigurationText(settings::DefaultChoiceSet(), kJuly4th);
  EXPECT_EQ(text, expected);
  // The 13 lines hold 176 bytes and the 12 breaks between them 24.
  EXPECT_EQ(text.size(), 200u);
}

TEST(ConfigurationText, DefaultConfigurationGivesTheWorkedExample) {
  const std::string expected =
      "VideoSize=0\r\nVideoQuality=0\r\nRecordWithAudio=0\r\nEV=6\r\nVideoClipTime=5\r\n"
      "Color=1\r\nAutoPowerOff=1\r\nFlicker=0\r\nTimeStamp=1\r\nMotionSensitivity=3\r\n"
      "TimeStampLogoTXT= \r\nDateTime=2018/07/04-09:05:03\n\r\ndelete=1";
  const auto text = settings::ComposeDefaultConfigurationText(kJuly4th);
  EXPECT_EQ(text, expected);
  EXPECT_EQ(text.size(), 200u);
}

TEST(ConfigurationText, TheOtherOptionsChangeOnlyTheirLines) {
  settings::ChoiceSet choices;
  // Index 1 writes code 3 for the size and the time stamp, but code 1 for the quality and the
  // flicker.
  choices[Group::VideoSize] = 1;    // 720p@60
  choices[Group::VideoQuality] = 1; // Fine
  choices[Group::Flicker] = 1;      // 60Hz
  choices[Group::Color] = 2;        // Pale
  choices[Group::TimeStamp] = 1;    // " Disable"
  const std::string expected =
      "VideoSize=3\r\nVideoQuality=1\r\nRecordWithAudio=0\r\nEV=6\r\nVideoClipTime=5 \r\n"
      "Color=2\r\nAutoPowerOff=1\r\nFlicker=1\r\nTimeStamp=3\r\nMotionSensitivity=3\r\n"
      "TimeStampLogoTXT= \r\nDateTime=2018/07/04-09:05:03\r\ndelete=1";
  EXPECT_EQ(settings::ComposeConfigurationText(choices, kJuly4th), expected);
}

TEST(ConfigurationText, DateTimeLineAcrossTheYearBoundary) {
  EXPECT_EQ(settings::DateTimeLine(settings::FieldsOf({2018, 12, 31, 23, 59, 59})),
            "DateTime=2018/12/31-23:59:59");
  EXPECT_EQ(settings::DateTimeLine(settings::FieldsOf({2019, 1, 1, 0, 0, 0})),
            "DateTime=2019/01/01-00:00:00");
  // 9 characters of "DateTime=" and 19 of date and time; zero padding keeps this length, here at
  // the last year that has four digits.
  EXPECT_EQ(settings::DateTimeLine(settings::FieldsOf({9999, 12, 31, 23, 59, 59})).size(), 28u);
}

TEST(ConfigurationText, EveryChoiceSetGivesTwoHundredBytesWithoutAFinalBreak) {
  for (std::size_t size = 0; size < 2; ++size)
    for (std::size_t color = 0; color < 3; ++color) {
      // Groups not set here keep index 0. The codes have one digit, so these choices do not move
      // the length.
      settings::ChoiceSet choices;
      choices[Group::VideoSize] = size;
      choices[Group::Color] = color;
      const auto text = settings::ComposeConfigurationText(choices, kJuly4th);
      EXPECT_EQ(text.size(), 200u);
      EXPECT_NE(text.back(), '\n');
    }
}

TEST(SavedChoicesText, HoldsTheFiveOptionLinesInSavedOrder) {
  settings::ChoiceSet choices;
  choices[Group::VideoSize] = 1;
  choices[Group::Color] = 2;
  choices[Group::TimeStamp] = 1;
  const auto text = settings::ComposeSavedChoicesText(choices);
  EXPECT_EQ(text, "VideoSize=3\r\nVideoQuality=0\r\nColor=2\r\nFlicker=0\r\nTimeStamp=3");
  // Five lines of 52 bytes together and four breaks.
  EXPECT_EQ(text.size(), 60u);
}

TEST(SavedChoicesText, DefaultIsTheFirstTenLinesOfTheDefaultConfiguration) {
  const auto text = settings::ComposeDefaultSavedChoicesText();
  EXPECT_EQ(text, "VideoSize=0\r\nVideoQuality=0\r\nRecordWithAudio=0\r\nEV=6\r\n"
                  "VideoClipTime=5\r\nColor=1\r\nAutoPowerOff=1\r\nFlicker=0\r\nTimeStamp=1\r\n"
                  "MotionSensitivity=3");
  EXPECT_EQ(text.size(), 139u);
  // Searching back from position 0 can match at the start alone, so this checks a prefix.
  EXPECT_EQ(settings::ComposeDefaultConfigurationText(kJuly4th).rfind(text, 0), 0u);
}

} // namespace
