// The window as a screen reader finds it in the running program: each control's class, text and
// style through the window structure, and the name and role of its client object through
// Active Accessibility, asked from this process as a reader asks. Wine's standard objects give
// every control the role of a client area and it has no UI Automation: the roles checked are
// the frames', which the program gives itself.
#include <gtest/gtest.h>

#include <objbase.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "e2e/Desktop.h"
#include "e2e/Input.h"
#include "e2e/Program.h"
#include "e2e/ZedWindow.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

// A control as the structure of windows and its client object show it.
struct Seen {
  std::string className, text;
  LONG style = 0;
  bool hasObject = false;
  std::string name;
  long role = 0;
};

std::string Narrow(BSTR text) {
  if (!text)
    return {};
  const int length = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
  narrow.resize(narrow.size() - 1);
  return narrow;
}

Seen Look(HWND window) {
  Seen seen;
  seen.className = ClassOf(window);
  seen.text = TextOf(window);
  seen.style = ::GetWindowLongA(window, GWL_STYLE);
  IAccessible* object = nullptr;
  if (FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))) ||
      !object)
    return seen;
  seen.hasObject = true;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (SUCCEEDED(object->get_accName(self, &name)))
    seen.name = Narrow(name);
  ::SysFreeString(name);
  VARIANT role{};
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
    seen.role = role.lVal;
  ::VariantClear(&role);
  object->Release();
  return seen;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// The window's controls in window order (the order in which a reader walks them, and Tab goes),
// each frame followed by what it holds.
std::vector<HWND> ControlsInWindowOrder(HWND form) {
  std::vector<HWND> controls;
  for (const HWND child : Children(form)) {
    controls.push_back(child);
    for (const HWND inner : Children(child))
      controls.push_back(inner);
  }
  return controls;
}

bool IsFrame(const Seen& seen) {
  return seen.className == "Button" && (seen.style & BS_TYPEMASK) == BS_GROUPBOX;
}

struct Expected {
  const char* className;
  const char* text; // null: not checked (the clock field's text changes every second)
  const char* name;
};

const Expected kWindowOrder[] = {
    {"Static", "Configuration Utility for Derira ZED", "Configuration Utility for Derira ZED"},
    {"Static", "", ""}, // the picture
    {"Button", "Create configuration file", "Create configuration file"},
    {"Button", "Exit", "Exit"},
    {"Button", "Default setting", "Default setting"},
    {"Static", "Date&&Time Sync.", "Date&Time Sync."},
    {"Edit", nullptr, "Date&Time Sync."},
    {"Static", "Video Frame Size", "Video Frame Size"},
    {"Button", "", "Video Frame Size"},
    {"Button", "1080p@30", "1080p@30"},
    {"Button", "720p@60", "720p@60"},
    {"Static", "Time Stamp", "Time Stamp"},
    {"Button", "", "Time Stamp"},
    {"Button", "Enable", "Enable"},
    {"Button", " Disable", " Disable"},
    {"Static", "Video Quality", "Video Quality"},
    {"Button", "", "Video Quality"},
    {"Button", "Super Fine", "Super Fine"},
    {"Button", "Fine", "Fine"},
    {"Static", "Color", "Color"},
    {"Button", "", "Color"},
    {"Button", "Natural", "Natural"},
    {"Button", "Vivid", "Vivid"},
    {"Button", "Pale", "Pale"},
    {"Static", "Optical Sourec Freq.", "Optical Sourec Freq."},
    {"Button", "", "Optical Sourec Freq."},
    {"Button", "50Hz", "50Hz"},
    {"Button", "60Hz", "60Hz"},
};

class E2eScreenReader : public ::testing::Test {
protected:
  void SetUp() override {
    // A reader's process joins COM to be handed the program's objects.
    ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    form_ = WaitForVisibleForm(program_);
    ASSERT_NE(form_, nullptr);
  }
  void TearDown() override { ::CoUninitialize(); }

  testing_support::TempFolder folder_;
  Program program_{ZedSetupExe(), folder_.Path()};
  HWND form_ = nullptr;
};

TEST_F(E2eScreenReader, EveryControlIsNamedAfterWhatItShowsOrTheLabelBeforeIt) {
  const auto controls = ControlsInWindowOrder(form_);
  ASSERT_EQ(controls.size(), std::size(kWindowOrder));
  for (std::size_t at = 0; at < controls.size(); ++at) {
    const Expected& expected = kWindowOrder[at];
    const Seen seen = Look(controls[at]);
    SCOPED_TRACE(std::to_string(at) + ": " + seen.className + " \"" + seen.text + "\"");
    EXPECT_EQ(seen.className, expected.className);
    if (expected.text) {
      EXPECT_EQ(seen.text, expected.text);
    }
    ASSERT_TRUE(seen.hasObject);
    EXPECT_EQ(seen.name, expected.name);
    // A frame is a group, with no text and no tab stop of its own: nothing a user sees changed.
    if (IsFrame(seen)) {
      EXPECT_EQ(seen.role, ROLE_SYSTEM_GROUPING);
      EXPECT_EQ(seen.style & WS_TABSTOP, 0);
    } else {
      EXPECT_NE(seen.role, ROLE_SYSTEM_GROUPING);
    }
  }
}

// The rule by which a reader on Windows names an edit field: the static just before it in window
// order, looked for backwards until a tab stop or a group start that is no static.
TEST_F(E2eScreenReader, TheWindowBeforeTheClockFieldIsAStaticHoldingItsLabel) {
  const HWND field = Descendants(form_, "Edit").at(0);
  const HWND before = ::GetWindow(field, GW_HWNDPREV);
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(ClassOf(before), "Static");
  EXPECT_EQ(::GetWindowLongA(before, GWL_STYLE) & SS_TYPEMASK, SS_LEFT);
  EXPECT_EQ(TextOf(before), "Date&&Time Sync.");
  EXPECT_EQ(::GetParent(before), ::GetParent(field));
}

// Which control has the focus in the program, and its text.
std::string FocusedText(HWND form) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(form, nullptr), &info) || !info.hwndFocus)
    return "(none)";
  return ClassOf(info.hwndFocus) == "Edit" ? "(clock field)" : TextOf(info.hwndFocus);
}

// Presses `keys` and waits until the focus has moved off `from`.
std::string PressAndFollow(HWND form, std::initializer_list<WORD> keys) {
  const std::string from = FocusedText(form);
  if (!PressChord(keys))
    return "(not pressed)";
  WaitUntil([&] { return FocusedText(form) != from; }, 2000);
  return FocusedText(form);
}

TEST_F(E2eScreenReader, TabAndShiftTabVisitTheControlsInTheirOrder) {
  ASSERT_TRUE(BringToFront(form_));
  ASSERT_TRUE(WaitUntil([&] { return FocusedText(form_) == kCreateButton; }));
  std::vector<std::string> forward, back;
  for (int press = 0; press < 9; ++press)
    forward.push_back(PressAndFollow(form_, {VK_TAB}));
  for (int press = 0; press < 9; ++press)
    back.push_back(PressAndFollow(form_, {VK_SHIFT, VK_TAB}));
  EXPECT_EQ(forward,
            (std::vector<std::string>{kExitButton, kDefaultButton, "(clock field)", "1080p@30",
                                      "Enable", "Super Fine", "Natural", "50Hz", kCreateButton}));
  EXPECT_EQ(back, (std::vector<std::string>{"50Hz", "Natural", "Super Fine", "Enable", "1080p@30",
                                            "(clock field)", kDefaultButton, kExitButton,
                                            kCreateButton}));
}

// The caret of the field, as a reader follows it: where the selection ends, and its length.
struct Caret {
  int start, end;
  bool operator==(const Caret&) const = default;
};

Caret CaretOf(HWND field) {
  const auto both = static_cast<DWORD>(::SendMessageA(field, EM_GETSEL, 0, 0));
  return {LOWORD(both), HIWORD(both)};
}

TEST_F(E2eScreenReader, TheCaretStaysAtTheEndOfTheClockFieldAcrossTicks) {
  ASSERT_TRUE(BringToFront(form_));
  const HWND field = Descendants(form_, "Edit").at(0);
  ASSERT_TRUE(WaitUntil([&] { return TextOf(field).size() == 27; })) << "no tick came";
  for (int press = 0; press < 3; ++press)
    PressAndFollow(form_, {VK_TAB});
  ASSERT_EQ(FocusedText(form_), "(clock field)");
  ASSERT_TRUE(PressChord({VK_END}));
  ASSERT_TRUE(WaitUntil([&] { return CaretOf(field) == Caret{27, 27}; }));
  for (int tick = 0; tick < 3; ++tick) {
    const std::string before = TextOf(field);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(field) != before; }, 3000)) << "no tick came";
    EXPECT_EQ(CaretOf(field), (Caret{27, 27})) << "after tick " << tick + 1;
  }
}

} // namespace
} // namespace e2e
