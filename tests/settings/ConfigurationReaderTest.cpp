/*
 * Checks how a configuration text is recognized: as one composed from choices, as the default one,
 * or as foreign, with the first line that fits neither. A text has to stay with one kind from its
 * first line to its last. A recognized text gives back its clock, and a composed one its choices
 * too. ReadConfigurationPrefix adds a byte limit and the cut mark, and ReadConfigurationFile adds
 * the file with its errors and reads no more than that limit.
 */
#include "settings/ConfigurationReader.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "settings/ConfigurationText.h"
#include "support/ErrorMessage.h"
#include "support/ExpectedFiles.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

namespace {

using settings::ConfigurationKind;
using testing_support::OptionLines;

const OptionLines kOtherLines{"VideoSize=3", "VideoQuality=1", "Color=2", "Flicker=1",
                              "TimeStamp=3"};
// This and kDefault go into kForeignCases during static initialization, so they have to stay above
// it in this file.
const std::string kComposed =
    testing_support::ConfigurationText(kOtherLines, "2026/12/16-10:20:30");
const std::string kDefault = testing_support::DefaultConfigurationText("2026/12/16-10:20:30");

// Changes the first match. If there is none, replace throws std::out_of_range, as npos lies past
// the end, so a case cannot quietly test the unchanged text.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(ReadConfigurationText, KnowsEveryTextTheProgramWrites) {
  // A leap day is a real date and has to pass the check that turns 2026/02/30 away; the
  // single-digit second has to come back as 01.
  const auto fields = settings::FieldsOf({2028, 2, 29, 23, 59, 1});
  for (const auto& choices : settings::AllChoiceSets()) {
    const auto reading =
        settings::ReadConfigurationText(settings::ComposeConfigurationText(choices, fields));
    EXPECT_EQ(reading.kind, ConfigurationKind::Composed);
    EXPECT_EQ(reading.choices, choices);
    EXPECT_EQ(settings::DateTimeLine(reading.clock), "DateTime=2028/02/29-23:59:01");
  }
  const auto reading =
      settings::ReadConfigurationText(settings::ComposeDefaultConfigurationText(fields));
  EXPECT_EQ(reading.kind, ConfigurationKind::Default);
  EXPECT_EQ(settings::DateTimeLine(reading.clock), "DateTime=2028/02/29-23:59:01");
}

TEST(ReadConfigurationText, ReadsTheFilesTheCameraIsGiven) {
  const auto composed = settings::ReadConfigurationText(kComposed);
  EXPECT_EQ(composed.kind, ConfigurationKind::Composed);
  // Choices are indexes, not the codes in the file: VideoSize=3 and TimeStamp=3 are both index 1,
  // while Color=2 is index 2.
  settings::ChoiceSet others;
  others[settings::Group::VideoSize] = 1;
  others[settings::Group::VideoQuality] = 1;
  others[settings::Group::Flicker] = 1;
  others[settings::Group::Color] = 2;
  others[settings::Group::TimeStamp] = 1;
  EXPECT_EQ(composed.choices, others);
  // The fields are strings, so this joins 2026 and 30; it is no sum.
  EXPECT_EQ(composed.clock.year + composed.clock.second, "202630");
  EXPECT_EQ(settings::ReadConfigurationText(kDefault).kind, ConfigurationKind::Default);
}

struct ForeignCase {
  const char* name;
  std::string text;
  std::size_t line;
  std::string lineText;
  bool missing = false;
};

void PrintTo(const ForeignCase& row, std::ostream* out) {
  *out << row.name;
}

const ForeignCase kForeignCases[] = {
    {"ChangedFixedLine", Replaced(kComposed, "EV=6", "EV=9"), 4, "EV=9"},
    {"UnknownCode", Replaced(kComposed, "Color=2", "Color=3"), 6, "Color=3"},
    {"ComposedWithoutTheBlank", Replaced(kComposed, "VideoClipTime=5 ", "VideoClipTime=5"), 5,
     "VideoClipTime=5"},
    // Line 1 fits only the composed kind, line 5 only the default one.
    {"KindsMixed", Replaced(kDefault, "VideoSize=0", "VideoSize=1"), 5, "VideoClipTime=5"},
    {"DefaultWithoutItsLoneLf", Replaced(kDefault, "\n\r\ndelete", "\r\ndelete"), 12,
     "DateTime=2026/12/16-10:20:30"},
    {"NoRealDate", Replaced(kComposed, "2026/12/16", "2026/02/30"), 12,
     "DateTime=2026/02/30-10:20:30"},
    {"ClockWithoutLeadingZero", Replaced(kComposed, "-10:20:30", "-9:20:30"), 12,
     "DateTime=2026/12/16-9:20:30"},
    {"LoneLfBreaks", "VideoSize=3\nVideoQuality=1\nRecordWithAudio=0", 1,
     "VideoSize=3\nVideoQuality=1\nRecordWithAudio=0"},
    {"BreakAfterTheLastLine", kComposed + "\r\n", 14, ""},
    {"LineAfterTheLastLine", kDefault + "\r\nEV=9", 14, "EV=9"},
    {"EndsEarly", kComposed.substr(0, kComposed.find("\r\nMotion")), 10, "", true},
    {"ByteOrderMark", "\xEF\xBB\xBF" + kComposed, 1, "\xEF\xBB\xBFVideoSize=3"},
    {"Empty", "", 1, ""},
};

class ForeignTexts : public testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignTexts, NameTheirFirstLineThatNeitherKindHasThere) {
  const auto reading = settings::ReadConfigurationText(GetParam().text);
  EXPECT_EQ(reading.kind, ConfigurationKind::Foreign);
  EXPECT_EQ(reading.line, GetParam().line);
  EXPECT_EQ(reading.text, GetParam().lineText);
  EXPECT_EQ(reading.missing, GetParam().missing);
  EXPECT_FALSE(reading.cut);
}

INSTANTIATE_TEST_SUITE_P(Configuration, ForeignTexts, testing::ValuesIn(kForeignCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReadConfigurationFile, ReadsAFewBytesOfAHugeFile) {
  testing_support::TempFolder folder;
  testing_support::WriteBytes("usercfg.txt", kComposed + "\r\n" + std::string(1 << 20, 'x'));
  testing_support::CountingFileSystem counting;
  rtl::ScopedFileSystem seam(counting);
  const auto reading = settings::ReadConfigurationFile("usercfg.txt");
  EXPECT_LE(counting.bytesRead, settings::kConfigurationReadLimit);
  EXPECT_EQ(reading.kind, ConfigurationKind::Foreign);
  EXPECT_EQ(reading.line, 14u);
  EXPECT_TRUE(reading.cut);

  testing_support::WriteBytes("usercfg.txt", std::string(1 << 20, 'x'));
  const auto longLine = settings::ReadConfigurationFile("usercfg.txt");
  EXPECT_EQ(longLine.line, 1u);
  EXPECT_EQ(longLine.text.size(), settings::kConfigurationReadLimit);
  EXPECT_TRUE(longLine.cut);
}

// zedcfg reads at most the limit, the page may hand over more: either way only the limit counts,
// and a start that reaches it is cut.
TEST(ReadConfigurationPrefix, JudgesTheFirstBytesUpToTheLimitAndCutsAtIt) {
  const auto limit = settings::kConfigurationReadLimit;
  // At exactly the limit the text counts as cut, since nothing tells whether more followed; one
  // byte less is known to be whole.
  const struct {
    std::string start;
    std::size_t textSize;
    bool cut;
  } cases[] = {
      {std::string(limit - 1, 'x'), limit - 1, false},
      {std::string(limit, 'x'), limit, true},
      {std::string(limit + 100, 'x'), limit, true},
  };
  for (const auto& c : cases) {
    const auto reading = settings::ReadConfigurationPrefix(c.start);
    EXPECT_EQ(reading.kind, ConfigurationKind::Foreign) << c.start.size();
    EXPECT_EQ(reading.text.size(), c.textSize) << c.start.size();
    EXPECT_EQ(reading.cut, c.cut) << c.start.size();
  }
  EXPECT_EQ(settings::ReadConfigurationPrefix(kDefault).kind, ConfigurationKind::Default);
  // A recognized start is not enough: what follows the last line within the limit makes the text
  // foreign.
  EXPECT_EQ(settings::ReadConfigurationPrefix(kDefault + std::string(limit, '\n')).kind,
            ConfigurationKind::Foreign);
}

TEST(ReadConfigurationFile, ReadsTheWholeOfAFileItWrote) {
  testing_support::TempFolder folder;
  testing_support::WriteBytes("usercfg.txt", kDefault);
  EXPECT_EQ(settings::ReadConfigurationFile("usercfg.txt").kind, ConfigurationKind::Default);
  testing_support::WriteBytes("usercfg.txt", kDefault.substr(0, 199));
  EXPECT_EQ(settings::ReadConfigurationFile("usercfg.txt").line, 13u);
}

TEST(ReadConfigurationFile, ReportsAFileThatCannotBeReadByName) {
  testing_support::TempFolder folder;
  std::filesystem::create_directory("card");
  testing_support::WriteBytes("card/usercfg.txt", kComposed);
  {
    // The block ends this seam before the next one is put in place, so the second failure comes
    // from reading a file that did open.
    testing_support::FaultyFileSystem failing(testing_support::FaultPoint::OpenRead);
    rtl::ScopedFileSystem seam(failing);
    EXPECT_EQ(testing_support::MessageOf<rtl::EFOpenError>(
                  [] { settings::ReadConfigurationFile("card/usercfg.txt"); }),
              "Cannot open file card/usercfg.txt");
  }
  testing_support::FaultyFileSystem failing(testing_support::FaultPoint::Read);
  rtl::ScopedFileSystem seam(failing);
  EXPECT_EQ(testing_support::MessageOf<rtl::EReadError>(
                [] { settings::ReadConfigurationFile("card/usercfg.txt"); }),
            "Cannot read file card/usercfg.txt");
}

} // namespace
