// The keyboard as a user has it: real key strokes to the window in front.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Choices.h"
#include "DesignedControls.h"
#include "FormFixture.h"
#include "Keyboard.h"
#include "Probe.h"
#include "forms/Application.h"

namespace ui_testing {
namespace {

using forms::Application;

std::string Focused() {
  const HWND focus = ::GetFocus();
  for (const auto& designed : kDesigned)
    if (Window(designed.name) == focus)
      return std::string(designed.name);
  return focus ? "(another window)" : "(none)";
}

class UiKeyboard : public OpenFormTest {
protected:
  Keyboard keys;

  // Moves the focus with Tab, as a user would, to the control named.
  void TabTo(std::string_view name) {
    for (int presses = 0; presses < 12 && Focused() != name; ++presses)
      ASSERT_TRUE(keys.Press(VK_TAB));
    ASSERT_EQ(Focused(), name);
  }
};

TEST_F(UiKeyboard, TheFocusStartsOnTheCreateButton) {
  EXPECT_EQ(Focused(), "Button1");
}

TEST_F(UiKeyboard, TabVisitsTheButtonsTheFieldAndEachFramesSelectionInOrder) {
  std::vector<std::string> visited;
  for (int press = 0; press < 9; ++press) {
    ASSERT_TRUE(keys.Press(VK_TAB));
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Button2", "Button3", "Edit1", "RadioButton15",
                                               "RadioButton17", "RadioButton19", "RadioButton23",
                                               "RadioButton21", "Button1"}));
  // Shift+Tab goes the same way back.
  std::vector<std::string> back;
  for (int press = 0; press < 9; ++press) {
    ASSERT_TRUE(keys.Press(VK_TAB, {VK_SHIFT}));
    back.push_back(Focused());
  }
  EXPECT_EQ(back, (std::vector<std::string>{"RadioButton21", "RadioButton23", "RadioButton19",
                                            "RadioButton17", "RadioButton15", "Edit1", "Button3",
                                            "Button2", "Button1"}));
}

TEST_F(UiKeyboard, TabEntersEachFrameAtItsSelectedOption) {
  for (const auto radio :
       {"RadioButton16", "RadioButton18", "RadioButton20", "RadioButton25", "RadioButton22"})
    Click(radio);
  ::SetFocus(Window("Button1"));
  std::vector<std::string> visited;
  for (int press = 0; press < 9; ++press) {
    ASSERT_TRUE(keys.Press(VK_TAB));
    visited.push_back(Focused());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Button2", "Button3", "Edit1", "RadioButton16",
                                               "RadioButton18", "RadioButton20", "RadioButton25",
                                               "RadioButton22", "Button1"}));
}

TEST_F(UiKeyboard, ArrowKeysMoveWithinAFrameAndNeverOutOfIt) {
  for (const auto& frame : kFramesInTabOrder) {
    SCOPED_TRACE(std::string(frame.name));
    TabTo(frame.defaultRadio);
    const HWND frameWindow = Window(frame.name);
    auto others = SelectedRadios();
    for (const auto radio : frame.radios)
      if (!radio.empty())
        others.erase(std::string(radio));
    std::vector<std::string> reached;
    for (const int key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN, VK_LEFT, VK_LEFT, VK_LEFT, VK_UP,
                          VK_UP, VK_DOWN}) {
      ASSERT_TRUE(keys.Press(static_cast<WORD>(key)));
      EXPECT_EQ(::GetParent(::GetFocus()), frameWindow) << "left the frame: " << Focused();
      reached.push_back(Focused());
    }
    // Moving selects the option reached, and only in this frame.
    auto selected = SelectedRadios();
    EXPECT_EQ(selected.count(Focused()), 1u);
    for (const auto& other : others)
      EXPECT_EQ(selected.count(other), 1u) << other << " lost its selection";
    EXPECT_EQ(selected.size(), 5u);
    // Every option of the frame can be reached.
    for (const auto radio : frame.radios)
      if (!radio.empty()) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), radio), reached.end()) << radio;
      }
    // Back to the default, so the next frame starts as designed.
    Click(frame.defaultRadio);
    ::SetFocus(Window("Button1"));
  }
}

TEST_F(UiKeyboard, SelectingInOneFrameNeverChangesAnother) {
  for (const auto& frame : kFramesInTabOrder)
    for (const auto radio : frame.radios) {
      if (radio.empty())
        continue;
      SCOPED_TRACE(std::string(radio));
      auto expected = SelectedRadios();
      for (const auto sibling : frame.radios)
        expected.erase(std::string(sibling));
      expected.emplace(radio);
      Click(radio);
      EXPECT_EQ(SelectedRadios(), expected);
    }
}

TEST_F(UiKeyboard, EnterPressesTheCreateButtonThatHasTheFocus) {
  ASSERT_EQ(Focused(), "Button1");
  ASSERT_TRUE(keys.Press(VK_RETURN));
  EXPECT_TRUE(PumpUntil([] { return Application->Terminated(); }));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"Save Config.txt", "usercfg.txt"}));
}

struct Pressed {
  const char* focus;
  WORD key;
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const Pressed& row, std::ostream* out) {
  *out << row.focus << " " << row.key;
}

class UiKeyboardNoDefault : public UiKeyboard, public ::testing::WithParamInterface<Pressed> {};

TEST_P(UiKeyboardNoDefault, EnterAndEscapePressNoButton) {
  TabTo(GetParam().focus);
  ASSERT_TRUE(keys.Press(GetParam().key));
  Application->ProcessMessages();
  EXPECT_FALSE(Application->Terminated());
  EXPECT_TRUE(folder.Entries().empty());
  EXPECT_EQ(Focused(), GetParam().focus);
  EXPECT_EQ(SelectedRadios(), DefaultRadios());
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UiKeyboardNoDefault,
    ::testing::Values(Pressed{"Edit1", VK_RETURN}, Pressed{"Edit1", VK_ESCAPE},
                      Pressed{"RadioButton15", VK_RETURN}, Pressed{"RadioButton15", VK_ESCAPE},
                      Pressed{"RadioButton21", VK_RETURN}, Pressed{"Button1", VK_ESCAPE}),
    [](const auto& test) {
      return std::string(test.param.focus) + (test.param.key == VK_RETURN ? "Enter" : "Escape");
    });

} // namespace
} // namespace ui_testing
