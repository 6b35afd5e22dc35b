/*
 * Checks how saved choices are read back from "Save Config.txt" into a window or a plain choice
 * set. A test makes a temporary folder, puts a file or some obstacle under that name, runs the
 * restore and compares the choices, the selections made and the title. The expectations fix a
 * format matched by position: each of the first five lines belongs to one group and must match
 * exactly, or the group keeps its default. They also fix what remains after a failure: a file that
 * cannot be opened or is empty changes nothing, while one that is too short has already applied
 * its first line.
 */
#include "settings/RestoreSavedChoices.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "settings/ChoiceSetHolder.h"
#include "settings/FolderPath.h"
#include "settings/SavedChoicesText.h"
#include "support/ErrorMessage.h"
#include "support/FakeChoiceWindow.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "support/TestFileSystems.h"

#ifndef _WIN32
#include "support/Fifo.h"
#include "support/Watchdog.h"
#endif

namespace {

using settings::ChoiceSet;
using settings::Group;
using testing_support::FakeChoiceWindow;
using testing_support::MessageOf;
using testing_support::TempFolder;
using testing_support::WriteBytes;

constexpr auto kTitle = settings::kRestoredTitle;

// Starts from the defaults and overwrites the groups given, so an expected set names only what
// differs from them. A group listed twice would keep its last option.
ChoiceSet With(std::initializer_list<std::pair<Group, std::size_t>> changes) {
  auto choices = settings::DefaultChoiceSet();
  for (const auto& [group, option] : changes)
    choices[group] = option;
  return choices;
}

struct RestoreCase {
  std::string name;
  std::string bytes;
  ChoiceSet choices;
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const RestoreCase& row, std::ostream* out) {
  *out << row.name;
}

// The number in the file is not always the option index: VideoSize=3 and TimeStamp=3 both select
// option 1, while VideoQuality, Color and Flicker use the index itself. The rows below copy this
// string and its set while they are initialized, so both must stay above them.
const std::string kNonDefault =
    "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3";
const ChoiceSet kNonDefaultSet = With({{Group::VideoSize, 1},
                                       {Group::VideoQuality, 1},
                                       {Group::Color, 2},
                                       {Group::Flicker, 1},
                                       {Group::TimeStamp, 1}});

// Filler lines such as "x" hold a place so that later lines keep their index. In
// InsertedEmptyLineShiftsTheRest the empty line takes index 1, so VideoQuality=1 is compared at
// the place of Color, and so on down to Flicker=1 at the place of TimeStamp. TimeStamp=3 lands at
// index 5, which is not used, and only VideoSize changes.
const RestoreCase kRestoreCases[] = {
    {"CrLf", kNonDefault, kNonDefaultSet},
    {"LoneLf", "VideoSize=3\nVideoQuality=1\nColor=2\nFlicker=1\nTimeStamp=3", kNonDefaultSet},
    {"CrLfAfterTheLastLine", kNonDefault + "\r\n", kNonDefaultSet},
    {"SixthAndLaterLinesChangeNothing", kNonDefault + "\r\nVideoSize=1\r\nColor=0\r\n",
     kNonDefaultSet},
    {"ByteOrderMarkSpoilsLineZeroOnly", "\xEF\xBB\xBF" + kNonDefault,
     With({{Group::VideoQuality, 1},
           {Group::Color, 2},
           {Group::Flicker, 1},
           {Group::TimeStamp, 1}})},
    {"CaseMatters", "videoSize=3\r\nVideoQuality=1\r\nColor=0\r\nFlicker=0\r\nTimeStamp=1",
     With({{Group::VideoQuality, 1}})},
    {"TrailingBlankMatters",
     "VideoSize=3 \r\nVideoQuality=0\r\nColor=0\r\nFlicker=0\r\nTimeStamp=1",
     ChoiceSet(settings::DefaultChoiceSet())},
    {"BlanksAroundEqualsMatter", "VideoSize = 3\r\nx\r\nx\r\nx\r\nTimeStamp=3",
     With({{Group::TimeStamp, 1}})},
    {"InsertedEmptyLineShiftsTheRest",
     "VideoSize=3\r\n\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3",
     With({{Group::VideoSize, 1}})},
    {"TimeStampOneKeepsEnable", "x\r\nx\r\nx\r\nx\r\nTimeStamp=1", settings::DefaultChoiceSet()},
    {"NoLineMatchesStillSetsTheTitle", "a\r\nb\r\nc\r\nd\r\ne", settings::DefaultChoiceSet()},
    {"DefaultSavedChoicesRestoreTheDefaults", settings::ComposeDefaultSavedChoicesText(),
     settings::DefaultChoiceSet()},
    {"LongLinesMatchNothing",
     "VideoSize=3" + std::string(100000, ' ') +
         "\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\n"
         "TimeStamp=3",
     With({{Group::VideoQuality, 1},
           {Group::Color, 2},
           {Group::Flicker, 1},
           {Group::TimeStamp, 1}})},
};

class RestoreCases : public testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreCases, SelectsWhatTheFileNamesAndSetsTheTitle) {
  TempFolder folder;
  WriteBytes("Save Config.txt", GetParam().bytes);
  FakeChoiceWindow window;
  settings::RestoreSavedChoices(settings::kWorkingFolder, window);
  EXPECT_EQ(window.choices, GetParam().choices);
  // The title is expected in every row, even where no line matches, so it marks a completed
  // restore and not a changed choice.
  EXPECT_EQ(window.title, kTitle);
}

INSTANTIATE_TEST_SUITE_P(SavedChoices, RestoreCases, testing::ValuesIn(kRestoreCases),
                         [](const auto& param) { return param.param.name; });

TEST(RestoreSavedChoices, WithoutAFileNothingChanges) {
  TempFolder folder;
  std::filesystem::create_directory("Other");
  FakeChoiceWindow window;
  settings::RestoreSavedChoices(settings::kWorkingFolder, window);
  // A directory with the file's name counts as no file: the second call must return quietly as the
  // first did, not fail to open it.
  std::filesystem::create_directory("Save Config.txt");
  settings::RestoreSavedChoices(settings::kWorkingFolder, window);
  EXPECT_EQ(window.choices, settings::DefaultChoiceSet());
  // Equal choices alone would not prove that nothing happened, since selecting the defaults again
  // gives the same set. The empty record of selections does.
  EXPECT_TRUE(window.selected.empty());
  EXPECT_EQ(window.title, "designed title");
}

// No text means no lines, so fetching index 0 already throws, before a selection is made or the
// title is set.
TEST(RestoreSavedChoices, AnEmptyFileFailsAtLineZeroBeforeAnyChange) {
  TempFolder folder;
  WriteBytes("Save Config.txt", "");
  FakeChoiceWindow window;
  EXPECT_EQ(MessageOf<rtl::EStringListError>(
                [&] { settings::RestoreSavedChoices(settings::kWorkingFolder, window); }),
            "List index out of bounds (0)");
  EXPECT_TRUE(window.selected.empty());
  EXPECT_EQ(window.title, "designed title");
}

TEST(RestoreSavedChoices, AShortFileAppliesLineZeroThenFailsAtLineFour) {
  // The last string needs its explicit length, since construction from a plain literal would stop
  // at the null byte: 11 characters, 2 for the line end, 1 null and 11 more make 25.
  const std::string shortFiles[] = {"VideoSize=3",
                                    "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1",
                                    std::string("VideoSize=3\r\n\0TimeStamp=3", 25)};
  for (const auto& bytes : shortFiles) {
    TempFolder folder;
    WriteBytes("Save Config.txt", bytes);
    FakeChoiceWindow window;
    EXPECT_EQ(MessageOf<rtl::EStringListError>(
                  [&] { settings::RestoreSavedChoices(settings::kWorkingFolder, window); }),
              "List index out of bounds (4)");
    EXPECT_EQ(window.choices, With({{Group::VideoSize, 1}}));
    EXPECT_EQ(window.title, "designed title");
  }
}

TEST(RestoreSavedChoices, AFileThatCannotBeOpenedChangesNothing) {
  TempFolder folder;
  WriteBytes("Save Config.txt", kNonDefault);
  // The file exists with valid content, so the failure can only come from the open and not from a
  // missing file, which would pass silently.
  testing_support::FaultyFileSystem failing(testing_support::FaultPoint::OpenRead);
  rtl::ScopedFileSystem seam(failing);
  FakeChoiceWindow window;
  EXPECT_EQ(MessageOf<rtl::EFOpenError>(
                [&] { settings::RestoreSavedChoices(settings::kWorkingFolder, window); }),
            "Cannot open file Save Config.txt");
  EXPECT_TRUE(window.selected.empty());
  EXPECT_EQ(window.title, "designed title");
}

#ifndef _WIN32
// A FIFO of that name exists as far as FileExists can tell, and waits for a writer for ever.
TEST(RestoreSavedChoices, AFifoOfThatNameFailsAtOnceAndChangesNothing) {
  TempFolder folder;
  const testing_support::Fifo fifo("Save Config.txt");
  FakeChoiceWindow window;
  std::string message;
  EXPECT_TRUE(testing_support::ReturnsWithin(
      std::chrono::seconds(5), [&] { fifo.Release(); },
      [&] {
        // The message is kept outside the callback because the check around it only tells whether
        // the call returned in time.
        message = MessageOf<rtl::EFOpenError>(
            [&] { settings::RestoreSavedChoices(settings::kWorkingFolder, window); });
      }));
  EXPECT_EQ(message, "Cannot open file Save Config.txt");
  EXPECT_TRUE(window.selected.empty());
  EXPECT_EQ(window.title, "designed title");
}
#endif

// The five lines and their line ends take 62 bytes, followed by a mebibyte of filler. The limit of
// 4096 leaves room for reading in blocks but fails if the whole file is loaded.
TEST(RestoreSavedChoices, ReadsNoMoreThanTheLinesItUses) {
  TempFolder folder;
  WriteBytes("Save Config.txt", kNonDefault + "\r\n" + std::string(1 << 20, 'x'));
  testing_support::CountingFileSystem counting;
  rtl::ScopedFileSystem seam(counting);
  FakeChoiceWindow window;
  settings::RestoreSavedChoices(settings::kWorkingFolder, window);
  EXPECT_EQ(window.choices, kNonDefaultSet);
  EXPECT_LE(counting.bytesRead, 4096u);
}

// The restore into a plain choice set, from a folder named by its path.
TEST(RestoreSavedChoices, ReadsTheFileOfTheFolderItIsGiven) {
  TempFolder folder;
  std::filesystem::create_directory("card");
  WriteBytes("card/Save Config.txt", "VideoSize=3\r\nx\r\nColor=1\r\nx\r\nTimeStamp=1");
  settings::ChoiceSetHolder holder;
  settings::RestoreSavedChoices("card", holder);
  EXPECT_EQ(holder.Choices(), With({{Group::VideoSize, 1}, {Group::Color, 1}}));
  // Selected tells more than Choices: TimeStamp=1 names the default, so it is missing from the
  // differences above but was still selected. The two groups at the "x" lines were not selected at
  // all.
  for (const Group group : settings::kSelectionOrder)
    EXPECT_EQ(holder.Selected(group),
              group == Group::VideoSize || group == Group::Color || group == Group::TimeStamp);

  WriteBytes("card/Save Config.txt", "VideoSize=3");
  settings::ChoiceSetHolder shortFile;
  // The folder is given with a trailing slash here and without one above; both must reach the same
  // file.
  EXPECT_EQ(
      MessageOf<rtl::EStringListError>([&] { settings::RestoreSavedChoices("card/", shortFile); }),
      "List index out of bounds (4)");
  EXPECT_EQ(shortFile.Choices(), With({{Group::VideoSize, 1}}));

  testing_support::FaultyFileSystem failing(testing_support::FaultPoint::OpenRead);
  rtl::ScopedFileSystem seam(failing);
  settings::ChoiceSetHolder unread;
  // The message carries the path with its folder, where the working folder gives the bare file
  // name.
  EXPECT_EQ(MessageOf<rtl::EFOpenError>([&] { settings::RestoreSavedChoices("card", unread); }),
            "Cannot open file " + settings::PathInFolder("card", "Save Config.txt"));
  EXPECT_EQ(unread.Choices(), settings::DefaultChoiceSet());
}

} // namespace
