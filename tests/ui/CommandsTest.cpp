// The three commands and every other way out: what each writes, byte for byte, and what it
// leaves of the window.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Choices.h"
#include "FormFixture.h"
#include "Keyboard.h"
#include "Probe.h"
#include "forms/Application.h"
#include "rtl/DateTime.h"
#include "settings/ConfigurationText.h"
#include "settings/SavedChoicesText.h"
#include "support/FileBytes.h"
#include "support/SyntheticInput.h"

namespace ui_testing {
namespace {

using forms::Application;
using testing_support::MouseAt;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

constexpr char kConfig[] = "usercfg.txt";
constexpr char kSaved[] = "Save Config.txt";
constexpr rtl::TDateTime kInstant{2018, 12, 31, 23, 59, 59};

class UiCommands : public OpenFormTest {
protected:
  rtl::ScopedClock clock{[] { return kInstant; }};

  void Press(std::string_view button) {
    ::SendMessageA(Window(button), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([] { return Application->Terminated(); }))
        << button << " did not end the message loop";
  }
};

TEST_F(UiCommands, CreateWritesTheChosenSettingsAndCloses) {
  for (const auto radio :
       {"RadioButton16", "RadioButton18", "RadioButton20", "RadioButton22", "RadioButton25"})
    Click(radio);
  Press("Button1");
  EXPECT_EQ(ReadBytes(kConfig), "VideoSize=3\r\nVideoQuality=1\r\nRecordWithAudio=0\r\nEV=6\r\n"
                                "VideoClipTime=5 \r\nColor=2\r\nAutoPowerOff=1\r\nFlicker=1\r\n"
                                "TimeStamp=3\r\nMotionSensitivity=3\r\nTimeStampLogoTXT= \r\n"
                                "DateTime=2018/12/31-23:59:59\r\ndelete=1");
  EXPECT_EQ(ReadBytes(kSaved),
            "VideoSize=3\r\nVideoQuality=1\r\nColor=2\r\nFlicker=1\r\nTimeStamp=3");
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{kSaved, kConfig}));
  EXPECT_TRUE(errors.empty());
  // Closing posts the quit request; the window stays until the application ends.
  EXPECT_TRUE(::IsWindow(Form1->Handle()));
}

TEST_F(UiCommands, CreateWritesWhatTheComposersMakeOfEveryChoiceSet) {
  struct Chosen {
    std::vector<const char*> clicks;
    settings::ChoiceSet choices;
  };
  const Chosen cases[] = {
      {{}, settings::DefaultChoiceSet()},
      {{"RadioButton16", "RadioButton24"}, {{1, 0, 0, 1, 0}}},
      {{"RadioButton20", "RadioButton22", "RadioButton18", "RadioButton25"}, {{0, 1, 1, 2, 1}}},
  };
  for (const auto& chosen : cases) {
    SCOPED_TRACE(chosen.clicks.size());
    Destroy();
    // Each case starts as a first start does: nothing saved by the case before.
    std::filesystem::remove(kConfig);
    std::filesystem::remove(kSaved);
    Open();
    Show();
    for (const auto radio : chosen.clicks)
      Click(radio);
    Press("Button1");
    EXPECT_EQ(ReadBytes(kConfig),
              settings::ComposeConfigurationText(chosen.choices, settings::FieldsOf(kInstant)));
    EXPECT_EQ(ReadBytes(kSaved), settings::ComposeSavedChoicesText(chosen.choices));
  }
}

TEST_F(UiCommands, DefaultSelectsTheDefaultChoicesWritesTheDefaultsAndCloses) {
  for (const auto radio :
       {"RadioButton16", "RadioButton18", "RadioButton20", "RadioButton22", "RadioButton25"})
    Click(radio);
  Press("Button3");
  EXPECT_EQ(SelectedRadios(), DefaultRadios());
  EXPECT_EQ(ReadBytes(kConfig), "VideoSize=0\r\nVideoQuality=0\r\nRecordWithAudio=0\r\nEV=6\r\n"
                                "VideoClipTime=5\r\nColor=1\r\nAutoPowerOff=1\r\nFlicker=0\r\n"
                                "TimeStamp=1\r\nMotionSensitivity=3\r\nTimeStampLogoTXT= \r\n"
                                "DateTime=2018/12/31-23:59:59\n\r\ndelete=1");
  EXPECT_EQ(ReadBytes(kConfig),
            settings::ComposeDefaultConfigurationText(settings::FieldsOf(kInstant)));
  EXPECT_EQ(ReadBytes(kSaved), settings::ComposeDefaultSavedChoicesText());
  EXPECT_TRUE(errors.empty());
}

// Ways out that write nothing.
struct WayOut {
  const char* name;
  std::function<void(Keyboard&)> take;
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const WayOut& row, std::ostream* out) {
  *out << row.name;
}

// A real click of the title bar's close button, wherever the frame draws it.
void ClickCloseButton(Keyboard&) {
  const HWND form = Form1->Handle();
  RECT frame{};
  ::GetWindowRect(form, &frame);
  POINT target{-1, -1};
  for (int y = frame.top; y < frame.top + 40 && target.x < 0; ++y)
    for (int x = frame.right - 1; x > frame.right - 120; --x)
      if (::SendMessageA(form, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
        target = {x - 3, y + 3};
        break;
      }
  ASSERT_GE(target.x, 0) << "no close button in the title bar";
  // Then off to the far corner: a later window opening in the same place must not find the
  // pointer resting on its close button.
  const POINT corner{::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1};
  INPUT clicks[4] = {MouseAt(MOUSEEVENTF_MOVE, target), MouseAt(MOUSEEVENTF_LEFTDOWN, target),
                     MouseAt(MOUSEEVENTF_LEFTUP, target), MouseAt(MOUSEEVENTF_MOVE, corner)};
  ::SendInput(4, clicks, sizeof(INPUT));
}

const WayOut kWaysOut[] = {
    {"Exit", [](Keyboard&) { Click("Button2"); }},
    {"CloseMessage", [](Keyboard&) { ::PostMessageA(Form1->Handle(), WM_CLOSE, 0, 0); }},
    {"SystemMenuClose",
     [](Keyboard&) { ::PostMessageA(Form1->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"AltF4", [](Keyboard& keys) { keys.Press(VK_F4, {VK_MENU}); }},
    {"TitleBarCloseButton", ClickCloseButton},
};

class UiWayOut : public OpenFormTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(UiWayOut, EndsTheLoopAndWritesNothing) {
  Click("RadioButton16");
  Keyboard keys;
  GetParam().take(keys);
  EXPECT_TRUE(PumpUntil([] { return Application->Terminated(); }));
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, UiWayOut, ::testing::ValuesIn(kWaysOut),
                         [](const auto& test) { return std::string(test.param.name); });

// A configuration file that cannot be replaced.
struct Blocked {
  const char* name;
  const char* button;
  std::function<void()> block, unblock;
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const Blocked& row, std::ostream* out) {
  *out << row.name;
}

const Blocked kBlocked[] = {
    {"CreateOnReadOnlyFile", "Button1",
     [] {
       WriteBytes(kConfig, "old");
       ::SetFileAttributesA(kConfig, FILE_ATTRIBUTE_READONLY);
     },
     [] { ::SetFileAttributesA(kConfig, FILE_ATTRIBUTE_NORMAL); }},
    {"CreateOnDirectory", "Button1", [] { ::CreateDirectoryA(kConfig, nullptr); },
     [] { ::RemoveDirectoryA(kConfig); }},
    {"DefaultOnReadOnlyFile", "Button3",
     [] {
       WriteBytes(kConfig, "old");
       ::SetFileAttributesA(kConfig, FILE_ATTRIBUTE_READONLY);
     },
     [] { ::SetFileAttributesA(kConfig, FILE_ATTRIBUTE_NORMAL); }},
    {"DefaultOnDirectory", "Button3", [] { ::CreateDirectoryA(kConfig, nullptr); },
     [] { ::RemoveDirectoryA(kConfig); }},
};

class UiWriteFailure : public UiCommands, public ::testing::WithParamInterface<Blocked> {};

TEST_P(UiWriteFailure, ShowsTheReasonAndKeepsTheWindowOpen) {
  const auto& blocked = GetParam();
  for (const auto radio :
       {"RadioButton16", "RadioButton18", "RadioButton20", "RadioButton22", "RadioButton25"})
    Click(radio);
  const auto chosen = SelectedRadios();
  blocked.block();
  ::SendMessageA(Window(blocked.button), BM_CLICK, 0, 0);
  Application->ProcessMessages();

  ASSERT_EQ(errors.size(), 1u);
  const std::string prefix = "Cannot create file usercfg.txt. ";
  EXPECT_EQ(errors[0].substr(0, prefix.size()), prefix);
  EXPECT_GT(errors[0].size(), prefix.size()) << "no reason given";
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(::IsWindowVisible(Form1->Handle()));
  EXPECT_EQ(::GetFileAttributesA(kSaved), INVALID_FILE_ATTRIBUTES) << "written after a failure";
  if (!(::GetFileAttributesA(kConfig) & FILE_ATTRIBUTE_DIRECTORY)) {
    EXPECT_EQ(ReadBytes(kConfig), "old");
  }
  // "Default setting" selects the defaults before it writes; "Create" changes no choice.
  EXPECT_EQ(SelectedRadios(),
            blocked.button == std::string_view("Button3") ? DefaultRadios() : chosen);

  // Once the cause is gone, the same button works.
  blocked.unblock();
  ::DeleteFileA(kConfig);
  errors.clear();
  Press(blocked.button);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{kSaved, kConfig}));
}

INSTANTIATE_TEST_SUITE_P(Causes, UiWriteFailure, ::testing::ValuesIn(kBlocked),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace ui_testing
