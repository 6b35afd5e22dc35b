#include "settings/ConfigurationFiles.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/Exception.h"
#include "settings/ConfigurationText.h"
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

// Every combination of options: two in four groups, three in Color.
std::vector<ChoiceSet> AllChoiceSets() {
  std::vector<ChoiceSet> sets(1);
  for (const auto& group : settings::ChoiceGroups()) {
    std::vector<ChoiceSet> next;
    for (const auto& partial : sets)
      for (std::size_t option = 0; option < group.optionCount; ++option) {
        auto choices = partial;
        choices[group.group] = option;
        next.push_back(choices);
      }
    sets = std::move(next);
  }
  return sets;
}

TEST(WriteConfigurationFiles, EveryChoiceSetRoundTrips) {
  rtl::ScopedClock pinned([] { return kInstant; });
  const auto sets = AllChoiceSets();
  ASSERT_EQ(sets.size(), 48u);
  TempFolder folder;
  for (const auto& choices : sets) {
    settings::WriteConfigurationFiles(choices);
    EXPECT_EQ(ReadBytes("usercfg.txt"),
              settings::ComposeConfigurationText(choices, settings::FieldsOf(kInstant)));
    EXPECT_EQ(ReadBytes("Save Config.txt"), settings::ComposeSavedChoicesText(choices));
    testing_support::FakeChoiceWindow window;
    settings::RestoreSavedChoices(window);
    EXPECT_EQ(window.choices, choices);
  }
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save Config.txt", "usercfg.txt"}));
}

TEST(WriteDefaultConfigurationFiles, WritesBothDefaultTexts) {
  rtl::ScopedClock pinned([] { return kInstant; });
  TempFolder folder;
  settings::WriteDefaultConfigurationFiles();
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
  settings::WriteConfigurationFiles(settings::DefaultChoiceSet());
  EXPECT_EQ(readings, 1);
  EXPECT_NE(ReadBytes("usercfg.txt").find("DateTime=2018/12/31-23:59:59\r\n"), std::string::npos);
}

TEST(WriteConfigurationFiles, StopsAtTheFirstFileThatFails) {
  TempFolder folder;
  std::filesystem::create_directory("usercfg.txt");
  EXPECT_THROW(settings::WriteConfigurationFiles(settings::DefaultChoiceSet()),
               rtl::EFCreateError);
  EXPECT_THROW(settings::WriteDefaultConfigurationFiles(), rtl::EFCreateError);
  EXPECT_FALSE(std::filesystem::exists("Save Config.txt"));
}

TEST(WriteConfigurationFiles, WritesIntoTheWorkingFolder) {
  TempFolder folder;
  std::filesystem::create_directory("elsewhere");
  std::filesystem::current_path("elsewhere");
  settings::WriteConfigurationFiles(settings::DefaultChoiceSet());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "elsewhere" / "usercfg.txt"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "usercfg.txt"));
}

} // namespace
