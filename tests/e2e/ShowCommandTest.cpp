// The show state a shortcut or another program hands to ZedSetup when it starts it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/Desktop.h"
#include "e2e/Program.h"
#include "e2e/RowName.h"
#include "e2e/ZedWindow.h"
#include "support/DesignedForm.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

enum class Opens { Normal, Maximised, AsTaskBarButton };

struct StartState {
  const char* name;
  std::optional<WORD> showCommand;
  Opens opens;
};

void PrintTo(const StartState& row, std::ostream* out) {
  *out << row.name;
}

const StartState kStartStates[] = {
    {"Hide", SW_HIDE, Opens::Normal},
    {"ShowNormal", SW_SHOWNORMAL, Opens::Normal},
    {"ShowMinimized", SW_SHOWMINIMIZED, Opens::Normal},
    {"ShowMaximized", SW_SHOWMAXIMIZED, Opens::Maximised},
    {"Minimize", SW_MINIMIZE, Opens::Normal},
    {"ShowMinNoActive", SW_SHOWMINNOACTIVE, Opens::AsTaskBarButton},
    {"ShowDefault", SW_SHOWDEFAULT, Opens::Normal},
    {"NoShowCommand", std::nullopt, Opens::Normal},
};

// Returns once the program has reached its message loop: the message is answered there.
bool RoundTrip(HWND window) {
  DWORD_PTR ignored = 0;
  return ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kPatience, &ignored) != 0;
}

void ExpectDesignedPlace(HWND form) {
  const auto& designed = *testing_support::kDesignedForm.bounds;
  const RECT rect = ScreenRect(form);
  EXPECT_EQ(rect.left, designed.left);
  EXPECT_EQ(rect.top, designed.top);
  EXPECT_EQ(rect.right - rect.left, designed.width);
  EXPECT_EQ(rect.bottom - rect.top, designed.height);
  EXPECT_FALSE(::IsZoomed(form));
  EXPECT_FALSE(::IsIconic(form));
}

class ShowCommands : public ::testing::TestWithParam<StartState> {
protected:
  testing_support::TempFolder folder_;
};

TEST_P(ShowCommands, DecideHowTheWindowOpens) {
  const auto& row = GetParam();
  Program program(ZedSetupExe(), folder_.Path(), row.showCommand);
  ASSERT_TRUE(program.Started());

  HWND application = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    application = TopLevelWindow(program.Id(), "TApplication");
    return application && ::IsWindowVisible(application);
  })) << "no task-bar button";

  HWND form = nullptr;
  if (row.opens == Opens::AsTaskBarButton) {
    EXPECT_TRUE(WaitUntil([&] { return ::IsIconic(application) != FALSE; }));
    ASSERT_TRUE(RoundTrip(application));
    form = TopLevelWindow(program.Id(), "TForm1");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(::IsWindowVisible(form));
    EXPECT_EQ(::GetWindow(form, GW_OWNER), application);

    // What the task bar does when the user clicks the button.
    ::PostMessageA(application, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_EQ(WaitForVisibleForm(program), form);
    EXPECT_TRUE(WaitUntil([&] { return !::IsIconic(application); }));
    ExpectDesignedPlace(form);
  } else {
    form = WaitForVisibleForm(program);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(RoundTrip(form));
    EXPECT_EQ(::GetWindow(form, GW_OWNER), application);
    EXPECT_FALSE(::IsIconic(application));
    const RECT button = ScreenRect(application);
    EXPECT_EQ(button.right - button.left, 0);
    EXPECT_EQ(button.bottom - button.top, 0);
    if (row.opens == Opens::Maximised)
      EXPECT_TRUE(::IsZoomed(form));
    else
      ExpectDesignedPlace(form);
  }
  EXPECT_EQ(TextOf(form), kDesignedTitle);

  ASSERT_TRUE(Press(form, kExitButton));
  EXPECT_EQ(program.WaitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(E2e, ShowCommands, ::testing::ValuesIn(kStartStates), RowName<StartState>);

} // namespace
} // namespace e2e
