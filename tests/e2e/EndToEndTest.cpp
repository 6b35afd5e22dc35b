// The program as a user runs it: started in a folder of their own, driven through its window,
// judged by the files it leaves and the code it ends with.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/ClockReading.h"
#include "e2e/Desktop.h"
#include "e2e/Input.h"
#include "e2e/Program.h"
#include "e2e/RowName.h"
#include "e2e/ZedWindow.h"
#include "support/ExpectedFiles.h"
#include "support/FileBytes.h"
#include "support/ForeignNames.h"
#include "support/TempFolder.h"
#include "support/Utf8Path.h"

namespace e2e {
namespace {

using testing_support::ConfigurationText;
using testing_support::DateTimeOf;
using testing_support::DefaultConfigurationText;
using testing_support::DefaultSavedChoicesText;
using testing_support::OptionLines;
using testing_support::ReadBytes;
using testing_support::SavedChoicesText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

const std::vector<std::string> kBothFiles{"Save Config.txt", "usercfg.txt"};

// Every option other than its group's default.
const OptionLines kOtherLines{"VideoSize=3", "VideoQuality=1", "Color=2", "Flicker=1",
                              "TimeStamp=3"};
const Options kOtherOptions{"720p@60", "Fine", "Pale", "60Hz", " Disable"};

FILETIME LastWrite(const std::string& name) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ::GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

bool SameTime(FILETIME a, FILETIME b) {
  return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

// Presses `button`; the program must end with 0 and leave exactly both files: the
// configuration for the DateTime it wrote, a reading taken between the press and the exit.
void ExpectBothFilesWritten(const TempFolder& folder, const Program& program, HWND form,
                            std::string_view button,
                            const std::function<std::string(std::string_view)>& configurationAt,
                            const std::string& savedChoices) {
  const std::string before = ClockReading();
  ASSERT_TRUE(Press(form, button));
  EXPECT_EQ(program.WaitForExit(), 0u);
  const std::string after = ClockReading();

  EXPECT_EQ(folder.Entries(), kBothFiles);
  const std::string configuration = ReadBytes("usercfg.txt");
  const std::string dateTime = DateTimeOf(configuration);
  EXPECT_LE(before, dateTime);
  EXPECT_LE(dateTime, after);
  EXPECT_EQ(configuration.size(), 200u);
  EXPECT_EQ(configuration, configurationAt(dateTime));
  EXPECT_EQ(ReadBytes("Save Config.txt"), savedChoices);
}

class E2eCommands : public ::testing::Test {
protected:
  TempFolder folder_;
};

TEST_F(E2eCommands, CreateWritesTheChosenOptionsAndTheNextStartRestoresThem) {
  {
    Program program(ZedSetupExe(), folder_.Path());
    ASSERT_TRUE(program.Started());
    const HWND form = WaitForVisibleForm(program);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TextOf(form), kDesignedTitle);
    EXPECT_EQ(SelectedOptions(form), DefaultOptions());

    EXPECT_TRUE(Choose(form, "720p@60"));
    EXPECT_TRUE(Choose(form, "Fine"));
    EXPECT_TRUE(Choose(form, "60Hz"));
    EXPECT_TRUE(Choose(form, "Vivid"));
    EXPECT_TRUE(Choose(form, " Disable"));
    // The last change with the real mouse, so the click goes through the program's loop.
    ASSERT_TRUE(BringToFront(form));
    ASSERT_TRUE(ClickButton(Control(form, "Button", "Pale")));
    EXPECT_TRUE(WaitUntil([&] { return SelectedOptions(form) == kOtherOptions; }))
        << "selected: " << ::testing::PrintToString(SelectedOptions(form))
        << (program.Running() ? ""
                              : ", the program has ended: exit code " +
                                    std::to_string(program.WaitForExit(0).value_or(0)));

    ASSERT_NO_FATAL_FAILURE(ExpectBothFilesWritten(
        folder_, program, form, kCreateButton,
        [](std::string_view dateTime) { return ConfigurationText(kOtherLines, dateTime); },
        SavedChoicesText(kOtherLines)));
  }

  const std::string configuration = ReadBytes("usercfg.txt");
  const std::string savedChoices = ReadBytes("Save Config.txt");
  Program program(ZedSetupExe(), folder_.Path());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TextOf(form), kRestoredTitle);
  EXPECT_EQ(SelectedOptions(form), kOtherOptions);
  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(ReadBytes("usercfg.txt"), configuration);
  EXPECT_EQ(ReadBytes("Save Config.txt"), savedChoices);
}

TEST_F(E2eCommands, DefaultSettingWritesTheDefaultTextsWhateverWasShown) {
  WriteBytes("Save Config.txt", SavedChoicesText(kOtherLines));
  {
    Program program(ZedSetupExe(), folder_.Path());
    const HWND form = WaitForVisibleForm(program);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(SelectedOptions(form), kOtherOptions);

    ASSERT_NO_FATAL_FAILURE(ExpectBothFilesWritten(folder_, program, form, kDefaultButton,
                                                   DefaultConfigurationText,
                                                   DefaultSavedChoicesText()));
  }

  // The default saved-choices text names no option the defaults do not already hold.
  Program program(ZedSetupExe(), folder_.Path());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TextOf(form), kRestoredTitle);
  EXPECT_EQ(SelectedOptions(form), DefaultOptions());
  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
}

TEST_F(E2eCommands, EnterRightAfterStartPressesCreate) {
  Program program(ZedSetupExe(), folder_.Path());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(BringToFront(form));
  ASSERT_TRUE(PressChord({VK_RETURN}));
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(folder_.Entries(), kBothFiles);
  EXPECT_EQ(
      ReadBytes("Save Config.txt"),
      SavedChoicesText({"VideoSize=1", "VideoQuality=0", "Color=0", "Flicker=0", "TimeStamp=1"}));
}

// Every way out that is not a writing command.
struct WayOut {
  const char* name;
  bool (*leave)(HWND form);
};

void PrintTo(const WayOut& way, std::ostream* out) {
  *out << way.name;
}

HWND ApplicationWindow(HWND form) {
  return ::GetWindow(form, GW_OWNER);
}

// Both top-level windows of the program: the form and the application window it is owned by.
std::vector<HWND> TopLevelWindowsOf(HWND form) {
  return {ApplicationWindow(form), form};
}

// As the system asks every top-level window at the end of a session: first whether it may
// end, then that it ends. The program must end before it answers the second.
bool EndSession(HWND form) {
  const auto windows = TopLevelWindowsOf(form);
  for (const HWND window : windows) {
    DWORD_PTR mayEnd = 0;
    if (!::SendMessageTimeoutA(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, kPatience,
                               &mayEnd) ||
        !mayEnd)
      return false;
  }
  for (const HWND window : windows)
    ::SendMessageTimeoutA(window, WM_ENDSESSION, TRUE, 0, SMTO_ABORTIFHUNG, kPatience, nullptr);
  return true;
}

const WayOut kWaysOut[] = {
    {"ExitButton", [](HWND form) { return Press(form, kExitButton); }},
    {"TitleBarClose",
     [](HWND form) { return ::PostMessageA(form, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE; }},
    {"AltF4",
     [](HWND form) {
       return BringToFront(form) && PressChord({VK_MENU, VK_F4});
     }},
    {"TaskBarButtonClose",
     [](HWND form) {
       return ::PostMessageA(ApplicationWindow(form), WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE;
     }},
    {"CloseToTheForm", [](HWND form) { return ::PostMessageA(form, WM_CLOSE, 0, 0) != FALSE; }},
    {"CloseToTheApplicationWindow",
     [](HWND form) { return ::PostMessageA(ApplicationWindow(form), WM_CLOSE, 0, 0) != FALSE; }},
    // What End task and taskkill without /F do.
    {"CloseToEveryTopLevelWindow",
     [](HWND form) {
       for (const HWND window : TopLevelWindowsOf(form))
         if (!::PostMessageA(window, WM_CLOSE, 0, 0))
           return false;
       return true;
     }},
    {"EndOfSession", EndSession},
};

class WaysOut : public E2eCommands, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, WriteNothingAndEndWithZero) {
  const std::string configuration = "written by an earlier run\r\n";
  const std::string savedChoices = SavedChoicesText(kOtherLines);
  WriteBytes("usercfg.txt", configuration);
  WriteBytes("Save Config.txt", savedChoices);
  const FILETIME configurationTime = LastWrite("usercfg.txt");
  const FILETIME savedChoicesTime = LastWrite("Save Config.txt");

  Program program(ZedSetupExe(), folder_.Path());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Choose(form, "Natural"));
  ASSERT_TRUE(GetParam().leave(form));
  EXPECT_EQ(program.WaitForExit(), 0u);

  EXPECT_EQ(folder_.Entries(), kBothFiles);
  EXPECT_EQ(ReadBytes("usercfg.txt"), configuration);
  EXPECT_EQ(ReadBytes("Save Config.txt"), savedChoices);
  EXPECT_TRUE(SameTime(LastWrite("usercfg.txt"), configurationTime));
  EXPECT_TRUE(SameTime(LastWrite("Save Config.txt"), savedChoicesTime));
}

INSTANTIATE_TEST_SUITE_P(E2e, WaysOut, ::testing::ValuesIn(kWaysOut), RowName<WayOut>);

// Working folders whose names the ANSI code page cannot hold: the program restores from and
// writes into the folder it was started in, under its bare file names.
using testing_support::ForeignName;

const ForeignName kFolderNames[] = {testing_support::kPolishName, testing_support::kCyrillicName};

class FolderNames : public ::testing::TestWithParam<ForeignName> {
protected:
  TempFolder folder_;
};

TEST_P(FolderNames, CreateRestoresAndWritesBothFilesInTheWorkingFolder) {
  const std::filesystem::path here = folder_.Path() / testing_support::Utf8Path(GetParam().folder);
  std::filesystem::create_directory(here);
  WriteBytes(here / "Save Config.txt", SavedChoicesText(kOtherLines));

  Program program(ZedSetupExe(), here);
  ASSERT_TRUE(program.Started());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TextOf(form), kRestoredTitle);
  EXPECT_EQ(SelectedOptions(form), kOtherOptions);
  const std::string before = ClockReading();
  ASSERT_TRUE(Press(form, kCreateButton));
  EXPECT_EQ(program.WaitForExit(), 0u);

  EXPECT_EQ(testing_support::EntriesIn(here), kBothFiles);
  const std::string configuration = ReadBytes(here / "usercfg.txt");
  EXPECT_LE(before, DateTimeOf(configuration));
  EXPECT_EQ(configuration, ConfigurationText(kOtherLines, DateTimeOf(configuration)));
  EXPECT_EQ(ReadBytes(here / "Save Config.txt"), SavedChoicesText(kOtherLines));
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{GetParam().folder});
}

INSTANTIATE_TEST_SUITE_P(E2e, FolderNames, ::testing::ValuesIn(kFolderNames), RowName<ForeignName>);

} // namespace
} // namespace e2e
