// A move to a screen of another density: the window rescales itself from its design values.
#include <gtest/gtest.h>

#include "DesignedControls.h"
#include "FormFixture.h"
#include "Probe.h"
#include "ScaledLayout.h"
#include "forms/Application.h"

namespace ui_testing {
namespace {

using forms::Application;

void ChangeDpi(int dpi, RECT suggested) {
  ::SendMessageA(Form1->Handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
  Application->ProcessMessages();
}

class UiDpi : public OpenFormTest {};

TEST_F(UiDpi, ScalesEveryControlFromItsDesignAndTakesTheSuggestedRectangle) {
  ExpectDesignedLayout(96);
  const RECT at144{100, 50, 100 + 1400, 50 + 920};
  ChangeDpi(144, at144);
  EXPECT_EQ(Form1->Dpi(), 144);
  EXPECT_EQ(ScreenRect(Form1->Handle()), (Box{100, 50, 1400, 920}));
  ExpectDesignedLayout(144);
  // Spelled out once: MulDiv rounds halves away from zero.
  EXPECT_EQ(PlaceInParent(Window("Button1")), (Box{144, 756, 338, 50}));
  EXPECT_EQ(FontOf(Window("Button1")).lfHeight, -29);
  EXPECT_EQ(FontOf(Window("GroupBox1")).lfHeight, -17);

  // From 144 to 120 the values come from the design, not from the values at 144.
  ChangeDpi(120, RECT{150, 100, 150 + 1200, 100 + 780});
  ExpectDesignedLayout(120);
  EXPECT_EQ(PlaceInParent(Window("Button1")), (Box{120, 630, 281, 41}));

  ChangeDpi(96, kFormRect);
  EXPECT_EQ(Form1->Dpi(), 96);
  EXPECT_EQ(ScreenRect(Form1->Handle()), BoxOf(*testing_support::kDesignedForm.bounds));
  ExpectDesignedLayout(96);
  EXPECT_EQ(PlaceInParent(Window("Button1")), BoxOf(testing_support::DesignedBoundsOf("Button1")));
  EXPECT_EQ(FontOf(Window("Button1")).lfHeight, -19);
  EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace ui_testing
