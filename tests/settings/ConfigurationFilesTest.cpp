/*
 * Runs the two commands that write usercfg.txt and Save Config.txt, one from a choice set and one
 * from default texts, against real files in a temporary folder. Expected bytes come from the
 * compose functions, so these cases look at the writing itself: where the files land, which
 * instant they carry and what is left in the folder. A target that cannot be replaced has to stop
 * a command before either file changes. TempFolder makes itself the current folder, which is why
 * plain names reach the files.
 */
#include "settings/ConfigurationFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "rtl/FileErrors.h"
#include "rtl/SysError.h"
#include "settings/ConfigurationText.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"
#include "settings/SavedChoicesText.h"
#include "support/ErrorMessage.h"
#include "support/FakeChoiceWindow.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using settings::ChoiceSet;
using settings::Group;
using testing_support::ReadBytes;
using testing_support::TempFolder;

const rtl::TDateTime kInstant{2018, 7, 4, 9, 5, 3};
constexpr auto kHere = settings::kWorkingFolder;

TEST(WriteConfigurationFiles, EveryChoiceSetRoundTrips) {
  // ReadDateTimeFields takes the time from the scoped clock; pinning it makes each written
  // DateTime line equal the one composed from kInstant.
  rtl::ScopedClock pinned([] { return kInstant; });
  const auto sets = settings::AllChoiceSets();
  // 48 is 2 sizes times 2 qualities times 2 flickers times 3 colors times 2 time stamps; an option
  // added to a group changes this number.
  ASSERT_EQ(sets.size(), 48u);
  TempFolder folder;
  for (const auto& choices : sets) {
    settings::WriteConfigurationFiles(kHere, choices, settings::ReadDateTimeFields());
    EXPECT_EQ(ReadBytes("usercfg.txt"),
              settings::ComposeConfigurationText(choices, settings::FieldsOf(kInstant)));
    EXPECT_EQ(ReadBytes("Save Config.txt"), settings::ComposeSavedChoicesText(choices));
    testing_support::FakeChoiceWindow window;
    settings::RestoreSavedChoices(kHere, window);
    EXPECT_EQ(window.choices, choices);
  }
  // After 48 rounds the two files are alone: each round replaced them and left no temporary file
  // behind.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save Config.txt", "usercfg.txt"}));
}

TEST(WriteDefaultConfigurationFiles, WritesBothDefaultTexts) {
  rtl::ScopedClock pinned([] { return kInstant; });
  TempFolder folder;
  settings::WriteDefaultConfigurationFiles(kHere, settings::ReadDateTimeFields());
  EXPECT_EQ(ReadBytes("usercfg.txt"),
            settings::ComposeDefaultConfigurationText(settings::FieldsOf(kInstant)));
  EXPECT_EQ(ReadBytes("Save Config.txt"), settings::ComposeDefaultSavedChoicesText());
}

// The second reading would already be in the next year. If the date and the time were read apart,
// the line could say 2018/12/31-00:00:00, almost a day off.
TEST(WriteConfigurationFiles, ReadsTheClockOnceForAllFields) {
  int readings = 0;
  rtl::ScopedClock ticking([&] {
    ++readings;
    return readings == 1 ? rtl::TDateTime{2018, 12, 31, 23, 59, 59}
                         : rtl::TDateTime{2019, 1, 1, 0, 0, 0};
  });
  TempFolder folder;
  settings::WriteConfigurationFiles(kHere, settings::DefaultChoiceSet(),
                                    settings::ReadDateTimeFields());
  EXPECT_EQ(readings, 1);
  EXPECT_NE(ReadBytes("usercfg.txt").find("DateTime=2018/12/31-23:59:59\r\n"), std::string::npos);
}

TEST(WriteConfigurationFiles, StopsAtTheFirstFileThatFails) {
  TempFolder folder;
  // A directory under the file's name cannot be replaced by a file, so the first target fails.
  // Both commands run in this folder, and the last check covers them together: neither may have
  // gone on to the saved choices.
  std::filesystem::create_directory("usercfg.txt");
  const auto fields = settings::FieldsOf(kInstant);
  EXPECT_THROW(settings::WriteConfigurationFiles(kHere, settings::DefaultChoiceSet(), fields),
               rtl::EFCreateError);
  EXPECT_THROW(settings::WriteDefaultConfigurationFiles(kHere, fields), rtl::EFCreateError);
  EXPECT_FALSE(std::filesystem::exists("Save Config.txt"));
}

// How a target is found before a command: as it was left, read-only, or a directory.
enum class Target { Kept, ReadOnly, Directory };

void Prepare(const std::string& name, Target target) {
  if (target == Target::Directory) {
    std::filesystem::create_directory(name);
    return;
  }
  testing_support::WriteBytes(name, "old " + name);
  // The attribute goes on after the bytes are written, since a read-only file would refuse them.
  if (target == Target::ReadOnly)
    testing_support::MakeReadOnly(name);
}

void ExpectAsPrepared(const std::string& name, Target target) {
  // A directory has no bytes to compare, so it is enough that it is still one.
  if (target == Target::Directory)
    EXPECT_TRUE(std::filesystem::is_directory(name)) << name;
  else
    EXPECT_EQ(ReadBytes(name), "old " + name);
}

struct Refused {
  const char* name;
  Target configuration, savedChoices;
  const char* named; // the file the error names
};

void PrintTo(const Refused& row, std::ostream* out) {
  *out << row.name;
}

// In the first two rows usercfg.txt could be written and still has to keep its old bytes, so both
// targets have to be checked before either is replaced. When both are refused, the error names
// usercfg.txt.
const Refused kRefused[] = {
    {"SavedChoicesReadOnly", Target::Kept, Target::ReadOnly, "Save Config.txt"},
    {"SavedChoicesDirectory", Target::Kept, Target::Directory, "Save Config.txt"},
    {"ConfigurationReadOnly", Target::ReadOnly, Target::Kept, "usercfg.txt"},
    {"BothRefused", Target::Directory, Target::ReadOnly, "usercfg.txt"},
};

class RefusedTarget : public testing::TestWithParam<Refused> {};

TEST_P(RefusedTarget, ChangesNeitherFileAndNamesTheOneRefused) {
  const auto& row = GetParam();
  const auto refused =
      row.named == std::string("usercfg.txt") ? row.configuration : row.savedChoices;
  const int code =
      refused == Target::Directory ? rtl::DirectoryErrorCode() : rtl::AccessDeniedErrorCode();
  const std::string message =
      "Cannot create file " + std::string(row.named) + ". " + rtl::SysErrorMessage(code);
  for (const auto& command : std::vector<std::function<void()>>{
           [] {
             settings::WriteConfigurationFiles(kHere, settings::DefaultChoiceSet(),
                                               settings::FieldsOf(kInstant));
           },
           [] { settings::WriteDefaultConfigurationFiles(kHere, settings::FieldsOf(kInstant)); }}) {
    // Each command gets its own folder, so the second cannot profit from what the first did.
    TempFolder folder;
    Prepare("usercfg.txt", row.configuration);
    Prepare("Save Config.txt", row.savedChoices);
    EXPECT_EQ(testing_support::MessageOf<rtl::EFCreateError>(command), message);
    ExpectAsPrepared("usercfg.txt", row.configuration);
    ExpectAsPrepared("Save Config.txt", row.savedChoices);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save Config.txt", "usercfg.txt"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTarget, testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WriteConfigurationFiles, WritesIntoTheWorkingFolder) {
  TempFolder folder;
  std::filesystem::create_directory("elsewhere");
  // The current folder moves after TempFolder was made: kHere means the folder that is current at
  // the write, not an earlier one.
  std::filesystem::current_path("elsewhere");
  settings::WriteConfigurationFiles(kHere, settings::DefaultChoiceSet(),
                                    settings::FieldsOf(kInstant));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "elsewhere" / "usercfg.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "usercfg.txt"));
}

// The same files, in a folder named by its path, at the instant the caller gives.
TEST(WriteConfigurationFiles, WritesIntoTheFolderItIsGiven) {
  TempFolder folder;
  const auto fields = settings::FieldsOf(kInstant);
  // The second write carries another instant, so a usercfg.txt left from the first would not
  // match.
  const auto other = settings::FieldsOf({2019, 1, 1, 0, 0, 0});
  for (const std::string card : {"card", "card/", "two/levels", "two/levels/"}) {
    std::filesystem::create_directories(card);
    settings::WriteConfigurationFiles(card, settings::DefaultChoiceSet(), fields);
    const auto path = [&](const char* name) {
      return (std::filesystem::path(card) / name).string();
    };
    EXPECT_EQ(ReadBytes(path("usercfg.txt")),
              settings::ComposeConfigurationText(settings::DefaultChoiceSet(), fields));
    settings::WriteDefaultConfigurationFiles(card, other);
    EXPECT_EQ(ReadBytes(path("usercfg.txt")), settings::ComposeDefaultConfigurationText(other));
    EXPECT_EQ(ReadBytes(path("Save Config.txt")), settings::ComposeDefaultSavedChoicesText());
  }
  // The entries are those of the top level, so this shows that no file landed beside the folders,
  // with or without a final separator.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"card", "two"}));
}

} // namespace
