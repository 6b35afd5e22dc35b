// Errors as the user meets them: the message box on screen, its caption and text, and what
// the program does once it has been acknowledged.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "e2e/ClockReading.h"
#include "e2e/Desktop.h"
#include "e2e/ErrorBox.h"
#include "e2e/FileFaults.h"
#include "e2e/Program.h"
#include "e2e/RowName.h"
#include "e2e/ZedWindow.h"
#include "support/ExpectedFiles.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

using testing_support::ConfigurationText;
using testing_support::DateTimeOf;
using testing_support::OptionLines;
using testing_support::ReadBytes;
using testing_support::SavedChoicesText;
using testing_support::TempFolder;
using testing_support::WriteBytes;

const std::vector<std::string> kOk{"OK"};

class E2eStartupErrors : public ::testing::Test {
protected:
  TempFolder folder_;
};

struct UnreadableChoices {
  const char* name;
  const char* content;
  bool heldOpen;
  const char* message;
  Options options;
};

void PrintTo(const UnreadableChoices& row, std::ostream* out) {
  *out << row.name;
}

const UnreadableChoices kUnreadableChoices[] = {
    {"Empty", "", false, "List index out of bounds (0)", DefaultOptions()},
    {"OnlyVideoSize",
     "VideoSize=3",
     false,
     "List index out of bounds (4)",
     {"720p@60", "Enable", "Super Fine", "50Hz", "Natural"}},
    {"HeldOpenElsewhere", "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3",
     true, "Cannot open file Save Config.txt.", DefaultOptions()},
};

class SavedChoicesErrors : public E2eStartupErrors,
                           public ::testing::WithParamInterface<UnreadableChoices> {};

TEST_P(SavedChoicesErrors, ShowOneBoxBeforeTheWindowThenOpenIt) {
  const auto& row = GetParam();
  WriteBytes("Save Config.txt", row.content);
  std::optional<HeldOpen> held;
  if (row.heldOpen) {
    held.emplace("Save Config.txt");
    ASSERT_TRUE(held->Holds());
  }

  Program program(ZedSetupExe(), folder_.Path());
  const ErrorBox box = WaitForErrorBox(program);
  ASSERT_NE(box.window, nullptr) << "no message box";
  EXPECT_EQ(box.caption, "Zedsetup");
  EXPECT_EQ(box.text, row.message);
  EXPECT_EQ(box.buttons, kOk);
  EXPECT_TRUE(box.hasIcon);
  const HWND hidden = TopLevelWindow(program.Id(), "TForm1");
  EXPECT_TRUE(hidden == nullptr || !::IsWindowVisible(hidden)) << "the window shows behind the box";

  ASSERT_TRUE(PressOk(box));
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(MessageBoxes(program).empty()) << WaitForErrorBox(program, 0);
  EXPECT_EQ(TextOf(form), kDesignedTitle);
  EXPECT_EQ(SelectedOptions(form), row.options);

  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
  held.reset();
  EXPECT_EQ(ReadBytes("Save Config.txt"), row.content);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Save Config.txt"});
}

INSTANTIATE_TEST_SUITE_P(E2e, SavedChoicesErrors, ::testing::ValuesIn(kUnreadableChoices),
                         RowName<UnreadableChoices>);

// Program file names and the title they give; the names beyond ASCII are in code page 1252.
struct ProgramFileName {
  const char* name;
  const char* file;
  const char* title;
  bool codePage1252 = false;
};

void PrintTo(const ProgramFileName& row, std::ostream* out) {
  *out << row.name;
}

const ProgramFileName kProgramFileNames[] = {
    {"MixedCase", "ZavOrero.exe", "Zavorero"},
    {"SeveralDots", "Cam.Setup.exe", "Cam"},
    // A capital beyond ASCII is lowered as the system's code page has it: "KÄSE" gives "Käse".
    {"CapitalUmlaut", "K\xC4SE.exe", "K\xE4se", true},
};

class TitleFromProgramFile : public E2eStartupErrors,
                             public ::testing::WithParamInterface<ProgramFileName> {};

TEST_P(TitleFromProgramFile, NamesTheErrorDisplayAndTheTaskBarButton) {
  const auto& row = GetParam();
  if (row.codePage1252 && ::GetACP() != 1252)
    GTEST_SKIP() << "the row is in code page 1252; this system's ANSI code page is " << ::GetACP();
  const auto programFolder = folder_.Path() / "program";
  std::filesystem::create_directory(programFolder);
  const std::string copy = programFolder.string() + "\\" + row.file;
  ASSERT_TRUE(::CopyFileA(ZedSetupExe().c_str(), copy.c_str(), TRUE));
  WriteBytes("Save Config.txt", "");

  Program program(copy, folder_.Path());
  const ErrorBox box = WaitForErrorBox(program);
  ASSERT_NE(box.window, nullptr) << "no message box";
  EXPECT_EQ(box.caption, row.title);
  EXPECT_EQ(box.text, "List index out of bounds (0)");
  ASSERT_TRUE(PressOk(box));

  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TextOf(form), kDesignedTitle);
  const HWND application = ::GetWindow(form, GW_OWNER);
  EXPECT_EQ(ClassOf(application), "TApplication");
  EXPECT_EQ(TextOf(application), row.title);
  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(E2e, TitleFromProgramFile, ::testing::ValuesIn(kProgramFileNames),
                         RowName<ProgramFileName>);

TEST_F(E2eStartupErrors, WithoutTheApplicationWindowTheBoxHasNoOwnerAndTheProgramEndsWithZero) {
  Program program(NoApplicationWindowExe(), folder_.Path());
  ASSERT_TRUE(program.Started());
  const ErrorBox box = WaitForErrorBox(program);
  ASSERT_NE(box.window, nullptr) << "no message box";
  EXPECT_EQ(::GetWindow(box.window, GW_OWNER), nullptr);
  EXPECT_EQ(box.caption, "Zednoapplicationwindow");
  EXPECT_EQ(box.text.rfind("Cannot create the application window", 0), 0u) << box;
  EXPECT_EQ(box.buttons, kOk);
  EXPECT_EQ(TopLevelWindow(program.Id(), "TForm1"), nullptr);

  ASSERT_TRUE(PressOk(box));
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_TRUE(folder_.Entries().empty());
}

// Requests to close that reach the application window while the start-up error display is
// open, before there is a main window.
struct EarlyClose {
  const char* name;
  UINT message;
  WPARAM wParam;
};

void PrintTo(const EarlyClose& row, std::ostream* out) {
  *out << row.name;
}

const EarlyClose kEarlyCloses[] = {
    {"EndTask", WM_CLOSE, 0},
    {"TaskBarButtonClose", WM_SYSCOMMAND, SC_CLOSE},
};

class CloseDuringStartupError : public E2eStartupErrors,
                                public ::testing::WithParamInterface<EarlyClose> {};

TEST_P(CloseDuringStartupError, EndsOnceTheBoxIsAcknowledgedWithoutOpeningTheWindow) {
  WriteBytes("Save Config.txt", "");
  Program program(ZedSetupExe(), folder_.Path());
  const ErrorBox box = WaitForErrorBox(program);
  ASSERT_NE(box.window, nullptr) << "no message box";
  const HWND application = TopLevelWindow(program.Id(), "TApplication");
  ASSERT_NE(application, nullptr);
  // Sent rather than posted, so that it has been handled when the call returns.
  ASSERT_TRUE(::SendMessageTimeoutA(application, GetParam().message, GetParam().wParam, 0,
                                    SMTO_ABORTIFHUNG, kPatience, nullptr));
  EXPECT_TRUE(program.Running());
  EXPECT_EQ(MessageBoxes(program).size(), 1u) << "the box must stay until it is acknowledged";

  ASSERT_TRUE(PressOk(box));
  bool formShown = false;
  WaitUntil([&] {
    const HWND form = TopLevelWindow(program.Id(), "TForm1");
    formShown = formShown || (form && ::IsWindowVisible(form));
    return !program.Running();
  });
  EXPECT_FALSE(formShown);
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_EQ(ReadBytes("Save Config.txt"), "");
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"Save Config.txt"});
}

INSTANTIATE_TEST_SUITE_P(E2e, CloseDuringStartupError, ::testing::ValuesIn(kEarlyCloses),
                         RowName<EarlyClose>);

TEST_F(E2eStartupErrors, ReadOnlyConfigurationFileKeepsTheWindowOpenUntilTheCauseIsMended) {
  const std::string earlier = "an earlier configuration";
  WriteBytes("usercfg.txt", earlier);
  ASSERT_TRUE(::SetFileAttributesA("usercfg.txt", FILE_ATTRIBUTE_READONLY));

  Program program(ZedSetupExe(), folder_.Path());
  const HWND form = WaitForVisibleForm(program);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(Choose(form, "720p@60"));
  ASSERT_TRUE(Press(form, kCreateButton));

  const ErrorBox box = WaitForErrorBox(program);
  ASSERT_NE(box.window, nullptr) << "no message box";
  const std::string reason = SystemReason(ERROR_ACCESS_DENIED);
  ASSERT_FALSE(reason.empty());
  ASSERT_EQ(reason.back(), '.') << "the box would add a period to: " << reason;
  EXPECT_EQ(box.caption, "Zedsetup");
  EXPECT_EQ(box.text, "Cannot create file usercfg.txt. " + reason);
  EXPECT_EQ(box.buttons, kOk);
  EXPECT_FALSE(::IsWindowEnabled(form)) << "the window takes input behind the box";
  ASSERT_TRUE(PressOk(box));

  EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(form) != FALSE; }));
  EXPECT_TRUE(program.Running());
  EXPECT_TRUE(::IsWindowVisible(form));
  EXPECT_EQ(ReadBytes("usercfg.txt"), earlier);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"usercfg.txt"});

  ASSERT_TRUE(::SetFileAttributesA("usercfg.txt", FILE_ATTRIBUTE_NORMAL));
  const std::string before = ClockReading();
  ASSERT_TRUE(Press(form, kCreateButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
  const std::string after = ClockReading();
  const OptionLines chosen{"VideoSize=3", "VideoQuality=0", "Color=0", "Flicker=0", "TimeStamp=1"};
  const std::string configuration = ReadBytes("usercfg.txt");
  const std::string dateTime = DateTimeOf(configuration);
  EXPECT_LE(before, dateTime);
  EXPECT_LE(dateTime, after);
  EXPECT_EQ(configuration, ConfigurationText(chosen, dateTime));
  EXPECT_EQ(ReadBytes("Save Config.txt"), SavedChoicesText(chosen));
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"Save Config.txt", "usercfg.txt"}));
}

// Programs built from the real code with a form description that cannot be read.
struct BrokenForm {
  const char* name;
  std::string (*exe)();
  const char* caption;
  std::vector<std::string> textParts;
};

void PrintTo(const BrokenForm& row, std::ostream* out) {
  *out << row.name;
}

const BrokenForm kBrokenForms[] = {
    {"UnknownProperty",
     BadPropertyExe,
     "Zedbadproperty",
     {"Error reading form description", "line 4", "Frobnicate"}},
    {"TruncatedText",
     TruncatedFormExe,
     "Zedtruncatedform",
     {"Error reading form description", "line 4", "unterminated string"}},
    // The real description without the radio button of the option "Pale".
    {"MissingRadioButton",
     MissingRadioButtonExe,
     "Zedmissingradiobutton",
     {"Error reading form description: ", "RadioButton25"}},
};

class BrokenForms : public E2eStartupErrors, public ::testing::WithParamInterface<BrokenForm> {};

TEST_P(BrokenForms, ShowTheProblemAndEndWithZeroWithoutTheWindow) {
  const auto& row = GetParam();
  Program program(row.exe(), folder_.Path());
  ASSERT_TRUE(program.Started());
  const ErrorBox box = WaitForErrorBox(program);
  ASSERT_NE(box.window, nullptr) << "no message box";
  EXPECT_EQ(box.caption, row.caption);
  for (const auto& part : row.textParts)
    EXPECT_NE(box.text.find(part), std::string::npos) << "\"" << part << "\" missing from " << box;
  EXPECT_EQ(box.buttons, kOk);
  const HWND form = TopLevelWindow(program.Id(), "TForm1");
  EXPECT_TRUE(form == nullptr || !::IsWindowVisible(form));

  ASSERT_TRUE(PressOk(box));
  EXPECT_EQ(program.WaitForExit(), 0u);
  EXPECT_TRUE(folder_.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(E2e, BrokenForms, ::testing::ValuesIn(kBrokenForms), RowName<BrokenForm>);

} // namespace
} // namespace e2e
