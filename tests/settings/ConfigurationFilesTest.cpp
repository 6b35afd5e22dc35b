#include "settings/ConfigurationFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "settings/ConfigurationText.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"
#include "settings/SavedChoicesText.h"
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
  rtl::ScopedClock pinned([] { return kInstant; });
  const auto sets = settings::AllChoiceSets();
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
  std::filesystem::create_directory("usercfg.txt");
  const auto fields = settings::FieldsOf(kInstant);
  EXPECT_THROW(settings::WriteConfigurationFiles(kHere, settings::DefaultChoiceSet(), fields),
               rtl::EFCreateError);
  EXPECT_THROW(settings::WriteDefaultConfigurationFiles(kHere, fields), rtl::EFCreateError);
  EXPECT_FALSE(std::filesystem::exists("Save Config.txt"));
}

TEST(WriteConfigurationFiles, WritesIntoTheWorkingFolder) {
  TempFolder folder;
  std::filesystem::create_directory("elsewhere");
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
  const auto other = settings::FieldsOf({2019, 1, 1, 0, 0, 0});
  for (const std::string card : {"card", "card/", "two/levels", "two/levels/"}) {
    std::filesystem::create_directories(card);
    settings::WriteConfigurationFiles(card, settings::DefaultChoiceSet(), fields);
    const auto path = [&](const char* name) { return (std::filesystem::path(card) / name).string(); };
    EXPECT_EQ(ReadBytes(path("usercfg.txt")),
              settings::ComposeConfigurationText(settings::DefaultChoiceSet(), fields));
    settings::WriteDefaultConfigurationFiles(card, other);
    EXPECT_EQ(ReadBytes(path("usercfg.txt")), settings::ComposeDefaultConfigurationText(other));
    EXPECT_EQ(ReadBytes(path("Save Config.txt")), settings::ComposeDefaultSavedChoicesText());
  }
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"card", "two"}));
}

TEST(PathInFolder, AddsASeparatorOnlyWhereNoneEndsTheFolder) {
  EXPECT_EQ(settings::PathInFolder("", "usercfg.txt"), "usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("card", "usercfg.txt"), "card/usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("card/", "usercfg.txt"), "card/usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("/", "Save Config.txt"), "/Save Config.txt");
  EXPECT_EQ(settings::PathInFolder(".", "usercfg.txt"), "./usercfg.txt");
#ifdef _WIN32
  EXPECT_EQ(settings::PathInFolder("E:\\", "usercfg.txt"), "E:\\usercfg.txt");
  EXPECT_EQ(settings::PathInFolder("E:\\DCIM", "usercfg.txt"), "E:\\DCIM/usercfg.txt");
#else
  EXPECT_EQ(settings::PathInFolder("odd\\", "usercfg.txt"), "odd\\/usercfg.txt");
#endif
}

} // namespace
