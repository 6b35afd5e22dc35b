// A window smaller than its content scrolls; a larger one keeps every control in place.
#include <utility>

#include <gtest/gtest.h>

#include "DesignedControls.h"
#include "FormFixture.h"
#include "Probe.h"
#include "ScaledLayout.h"
#include "forms/Application.h"

namespace ui_testing {
namespace {

using forms::Application;

void Resize(int width, int height) {
  ::SetWindowPos(Form1->Handle(), nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Application->ProcessMessages();
}

bool HasScrollBar(int bar) {
  SCROLLBARINFO info{};
  info.cbSize = sizeof info;
  ::GetScrollBarInfo(Form1->Handle(), bar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, &info);
  return !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

// Where the design puts the control, seen from a form scrolled `right` and `down`.
Box Scrolled(std::string_view name, int right, int down) {
  Box box = BoxOf(testing_support::DesignedBoundsOf(name));
  box.left -= right;
  box.top -= down;
  return box;
}

class UiScrolling : public OpenFormTest {};

TEST_F(UiScrolling, ASmallWindowShowsScrollBarsAndScrollingMovesTheControls) {
  EXPECT_FALSE(HasScrollBar(SB_HORZ));
  EXPECT_FALSE(HasScrollBar(SB_VERT));
  Resize(400, 300);
  EXPECT_TRUE(HasScrollBar(SB_HORZ));
  EXPECT_TRUE(HasScrollBar(SB_VERT));
  ExpectDesignedLayout(96); // not scrolled yet

  const HWND form = Form1->Handle();
  ::SendMessageA(form, WM_VSCROLL, SB_LINEDOWN, 0);
  ::SendMessageA(form, WM_VSCROLL, SB_PAGEDOWN, 0);
  ::SendMessageA(form, WM_HSCROLL, SB_LINEDOWN, 0);
  const int down = ::GetScrollPos(form, SB_VERT), right = ::GetScrollPos(form, SB_HORZ);
  EXPECT_GT(down, 0);
  EXPECT_GT(right, 0);
  EXPECT_EQ(PlaceInParent(Window("Button1")), Scrolled("Button1", right, down));
  EXPECT_EQ(PlaceInParent(Window("GroupBox8")), Scrolled("GroupBox8", right, down));
  EXPECT_EQ(PlaceInParent(Window("Label1")).top, Scrolled("Label1", right, down).top);
  // Inside its frame a radio button stays where it was.
  EXPECT_EQ(PlaceInParent(Window("RadioButton22")), Scrolled("RadioButton22", 0, 0));

  // To the far end: the last row of controls comes into view.
  ::SendMessageA(form, WM_VSCROLL, SB_BOTTOM, 0);
  ::SendMessageA(form, WM_HSCROLL, SB_BOTTOM, 0);
  RECT client{};
  ::GetClientRect(form, &client);
  const Box button3 = PlaceInParent(Window("Button3"));
  const Box designed3 = Scrolled("Button3", 0, ::GetScrollPos(form, SB_VERT));
  EXPECT_EQ(button3.top + button3.height, designed3.top + designed3.height);
  EXPECT_LE(button3.top + button3.height, client.bottom);
  EXPECT_GT(button3.top, 0);
  const Box frame = PlaceInParent(Window("GroupBox6"));
  EXPECT_LE(frame.left + frame.width, client.right);

  // Large again: no scroll bars, and everything back in its designed place.
  Resize(1200, 800);
  EXPECT_FALSE(HasScrollBar(SB_HORZ));
  EXPECT_FALSE(HasScrollBar(SB_VERT));
  ExpectDesignedLayout(96);
  const auto& form1 = *testing_support::kDesignedForm.bounds;
  Resize(form1.width, form1.height);
  ExpectDesignedLayout(96);
  EXPECT_TRUE(errors.empty());
}

TEST_F(UiScrolling, ControlsKeepTheirPlacesWhenTheWindowGrows) {
  const int designedWidth = testing_support::kDesignedForm.bounds->width;
  for (const auto& [width, height] :
       {std::pair{1000, 700}, std::pair{1600, 1100}, std::pair{designedWidth, 900}}) {
    SCOPED_TRACE(width);
    Resize(width, height);
    EXPECT_FALSE(HasScrollBar(SB_HORZ));
    EXPECT_FALSE(HasScrollBar(SB_VERT));
    ExpectDesignedLayout(96);
  }
  ::ShowWindow(Form1->Handle(), SW_MAXIMIZE);
  Application->ProcessMessages();
  EXPECT_TRUE(::IsZoomed(Form1->Handle()));
  ExpectDesignedLayout(96);
}

} // namespace
} // namespace ui_testing
