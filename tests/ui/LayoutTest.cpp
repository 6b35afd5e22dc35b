// Form1 as built from the program's resources: every control where the design puts it, with
// its text, font and tab order; the window's place, title and colour.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DesignedControls.h"
#include "FormFixture.h"
#include "Probe.h"
#include "forms/Application.h"

namespace ui_testing {
namespace {

using forms::Application;

struct NativeKind {
  const char* className;
  LONG_PTR mask, style; // the style bits that make the control what it is
};

NativeKind NativeOf(Kind kind) {
  switch (kind) {
  case Kind::Label: // a plain static that honours "&&"
    return {"Static", SS_TYPEMASK | SS_NOPREFIX, SS_LEFT};
  case Kind::Image:
    return {"Static", SS_TYPEMASK, SS_OWNERDRAW};
  case Kind::PushButton:
    return {"Button", BS_TYPEMASK, BS_PUSHBUTTON};
  case Kind::Edit: // one editable line
    return {"Edit", ES_MULTILINE | ES_READONLY | ES_PASSWORD, 0};
  case Kind::Frame:
    return {"Button", BS_TYPEMASK, BS_GROUPBOX};
  case Kind::Radio:
    return {"Button", BS_TYPEMASK, BS_AUTORADIOBUTTON};
  }
  return {};
}

HWND ParentWindow(std::string_view parent) {
  return parent == "Form1" ? Form1->Handle() : Window(parent);
}

class UiLayout : public OpenFormTest {};

TEST_F(UiLayout, EveryControlIsTheNativeControlItIsDesignedToBe) {
  for (const auto& designed : kDesigned) {
    SCOPED_TRACE(std::string(designed.name));
    const HWND control = Window(designed.name);
    const auto native = NativeOf(designed.kind);
    EXPECT_STRCASEEQ(ClassName(control).c_str(), native.className);
    EXPECT_EQ(::GetWindowLongPtrA(control, GWL_STYLE) & native.mask, native.style);
    EXPECT_EQ(::GetParent(control), ParentWindow(designed.parent));
    EXPECT_TRUE(::IsWindowVisible(control));
  }
}

TEST_F(UiLayout, ControlsStandWhereTheyAreDesigned) {
  for (const auto& designed : kDesigned) {
    SCOPED_TRACE(std::string(designed.name));
    const HWND control = Window(designed.name);
    Box expected{designed.left, designed.top, designed.width, designed.height};
    if (designed.kind == Kind::Label) {
      // A label is as large as its caption in its own font, whichever font the system has.
      const SIZE text = TextExtent(control, std::string(designed.text));
      expected.width = text.cx;
      expected.height = text.cy;
      EXPECT_GT(text.cx, 0);
    }
    EXPECT_EQ(PlaceInParent(control), expected);
  }
}

TEST_F(UiLayout, ControlsShowTheirDesignedTextsAndFonts) {
  for (const auto& designed : kDesigned) {
    SCOPED_TRACE(std::string(designed.name));
    const HWND control = Window(designed.name);
    // The clock field holds its designed text until the first tick, a second after creation.
    if (designed.name != "Edit1" || Form1->Edit1->Text() == "   ") {
      EXPECT_EQ(WindowText(control), designed.text);
    }
    if (designed.kind == Kind::Image)
      continue;
    const LOGFONTA font = FontOf(control);
    EXPECT_EQ(font.lfHeight, designed.fontHeight);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
  }
}

TEST_F(UiLayout, TheClockLabelShowsOneAmpersand) {
  const HWND label = Window("Label3");
  EXPECT_EQ(WindowText(label), "Date&&Time Sync.");
  EXPECT_EQ(::GetWindowLongPtrA(label, GWL_STYLE) & SS_NOPREFIX, 0);
  // Drawn as the static draws it, the doubled ampersand takes the room of one.
  const SIZE shown = TextExtent(label, "Date&&Time Sync.");
  const SIZE single = TextExtent(label, "Date&Time Sync.", DT_NOPREFIX);
  const SIZE doubled = TextExtent(label, "Date&&Time Sync.", DT_NOPREFIX);
  EXPECT_EQ(shown.cx, single.cx);
  EXPECT_LT(shown.cx, doubled.cx);
  EXPECT_EQ(PlaceInParent(label).width, single.cx);
}

TEST_F(UiLayout, TabOrderAndTabStopsAreAsDesigned) {
  for (const auto& designed : kDesigned) {
    SCOPED_TRACE(std::string(designed.name));
    const auto& control = Control(designed.name);
    EXPECT_EQ(control.TabOrder(), designed.tabOrder);
    const bool tabStop = (::GetWindowLongPtrA(control.Handle(), GWL_STYLE) & WS_TABSTOP) != 0;
    switch (designed.kind) {
    case Kind::PushButton:
    case Kind::Edit:
      EXPECT_TRUE(tabStop);
      break;
    case Kind::Radio: // only the selected one of its frame
      EXPECT_EQ(tabStop, ::SendMessageA(control.Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED);
      break;
    default:
      EXPECT_FALSE(tabStop);
    }
  }
  // Among the children of one parent, the window order (which the dialog keys follow) is the
  // tab order.
  for (const std::string_view parent :
       {"Form1", "GroupBox1", "GroupBox6", "GroupBox7", "GroupBox9", "GroupBox8"}) {
    SCOPED_TRACE(std::string(parent));
    std::vector<int> orders;
    for (HWND child = ::GetWindow(ParentWindow(parent), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT))
      for (const auto& designed : kDesigned)
        if (Window(designed.name) == child && designed.tabOrder >= 0)
          orders.push_back(designed.tabOrder);
    ASSERT_FALSE(orders.empty());
    for (std::size_t at = 0; at < orders.size(); ++at)
      EXPECT_EQ(orders[at], static_cast<int>(at));
  }
}

TEST_F(UiLayout, TheWindowOpensAtItsDesignedPlaceWithItsTitle) {
  const HWND form = Form1->Handle();
  EXPECT_EQ(ClassName(form), "TForm1");
  EXPECT_EQ(WindowText(form), kDesignedTitle);
  const auto& designed = *testing_support::kDesignedForm.bounds;
  EXPECT_EQ(ScreenRect(form), BoxOf(designed));
  const auto style = ::GetWindowLongPtrA(form, GWL_STYLE);
  EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW); // sizeable, min, max, menu
  EXPECT_FALSE(::IsZoomed(form) || ::IsIconic(form));
  EXPECT_EQ(::GetMenu(form), nullptr);
  // A frame around a client area: the virtual desktop gives top-level windows frames.
  RECT client{};
  ::GetClientRect(form, &client);
  EXPECT_LT(client.right, designed.width);
  EXPECT_LT(client.bottom, designed.height);
}

TEST_F(UiLayout, TheWindowColourShowsBehindLabelsFramesAndRadioButtons) {
  const HWND form = Form1->Handle();
  PaintNow(form);
  Application->ProcessMessages();
  EXPECT_EQ(PixelAt(form, 8, 8), kSkyBlue);
  EXPECT_EQ(PixelAt(form, 460, 470), kSkyBlue);
  const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT);
  for (const auto& designed : kDesigned) {
    SCOPED_TRACE(std::string(designed.name));
    const HWND control = Window(designed.name);
    const Box place = PlaceInParent(control);
    switch (designed.kind) {
    case Kind::Label: {
      // Text in the window's text colour on the window's colour, and nothing else.
      int background = 0, text = 0, other = 0;
      for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x) {
          const COLORREF pixel = PixelAt(control, x, y);
          (pixel == kSkyBlue ? background : pixel == ink ? text : other)++;
        }
      EXPECT_EQ(other, 0);
      EXPECT_GT(text, 0);
      EXPECT_GT(background, text);
      break;
    }
    case Kind::Frame:
      EXPECT_EQ(PixelAt(control, place.width - 8, place.height / 2), kSkyBlue);
      EXPECT_EQ(PixelAt(control, 6, place.height / 2), kSkyBlue);
      break;
    case Kind::Radio:
      // Past the end of its caption.
      EXPECT_EQ(PixelAt(control, place.width - 2, place.height / 2), kSkyBlue);
      break;
    case Kind::Image:
      // The picture's transparent corner shows the window's colour.
      EXPECT_EQ(PixelAt(control, 0, 0), kSkyBlue);
      EXPECT_EQ(PixelAt(control, place.width - 1, place.height - 1), kSkyBlue);
      break;
    default:
      break;
    }
  }
}

} // namespace
} // namespace ui_testing
