// One start on a screen of 144 pixels per inch. Wine scales nothing itself, so what shows is
// the program's own scaling. Only run-high-dpi.sh runs these, in a wine prefix set to 144.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/Desktop.h"
#include "e2e/Program.h"
#include "e2e/ZedWindow.h"
#include "support/TempFolder.h"

namespace e2e {
namespace {

constexpr int kDpi = 144;

int Scaled(int designed) {
  return ::MulDiv(designed, kDpi, 96);
}

// A control at its 96-dpi bounds from the form description, relative to its parent.
struct DesignedControl {
  const char* name;
  HWND (*find)(HWND form);
  int left, top, width, height;
};

HWND Button(HWND form, const char* caption) {
  return Control(form, "Button", caption);
}

const DesignedControl kControls[] = {
    {"Button1", [](HWND form) { return Button(form, kCreateButton); }, 96, 504, 225, 33},
    {"Button2", [](HWND form) { return Button(form, kExitButton); }, 384, 504, 137, 33},
    {"Button3", [](HWND form) { return Button(form, kDefaultButton); }, 576, 504, 225, 33},
    {"Edit1",
     [](HWND form) {
       const auto edits = Descendants(form, "Edit");
       return edits.size() == 1 ? edits.front() : nullptr;
     },
     56, 152, 337, 37},
    {"GroupBox9", [](HWND form) { return ::GetParent(Button(form, "Pale")); }, 472, 384, 385, 49},
    {"RadioButton25", [](HWND form) { return Button(form, "Pale"); }, 280, 19, 80, 17},
    {"RadioButton15", [](HWND form) { return Button(form, "1080p@30"); }, 48, 21, 113, 17},
};

// A self-sizing label: where it stands and the font height it was designed with.
struct DesignedLabel {
  const char* caption;
  int left, top;
  int fontHeight;
};

SIZE Frame(HWND window, int dpi) {
  RECT frame{0, 0, 0, 0};
  ::AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(::GetWindowLongA(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongA(window, GWL_EXSTYLE)),
                             static_cast<UINT>(dpi));
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// The extent of `text` in the designed face at `height`, measured as a self-sizing label
// measures itself. Another process's fonts cannot be read from here (GetObject fails on
// their handles), so a label's size is the only trace of its font. Wine's bitmap face gives
// the same glyphs for the designed and the scaled heights (-19 and -29, -32 and -48), so
// under wine this shows that labels size themselves at the new density, not which height
// they asked for.
SIZE TextExtent(const std::string& text, int height) {
  const HFONT font = ::CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  const HDC dc = ::GetDC(nullptr);
  const HGDIOBJ previous = ::SelectObject(dc, font);
  RECT extent{0, 0, 0, 0};
  ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  ::SelectObject(dc, previous);
  ::ReleaseDC(nullptr, dc);
  ::DeleteObject(font);
  return {extent.right, extent.bottom};
}

class E2eHighDpi : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(::GetDpiForSystem(), static_cast<UINT>(kDpi))
        << "these tests need a wine prefix whose LogPixels is " << kDpi;
    program_.emplace(ZedSetupExe(), folder_.Path());
    form_ = WaitForVisibleForm(*program_);
    ASSERT_NE(form_, nullptr);
  }
  void TearDown() override {
    if (form_ && Press(form_, kExitButton)) {
      EXPECT_EQ(program_->WaitForExit(), 0u);
    }
  }

  testing_support::TempFolder folder_;
  std::optional<Program> program_;
  HWND form_ = nullptr;
};

TEST_F(E2eHighDpi, WindowIsScaledFromItsDesignedPlaceAndClientSize) {
  const RECT window = ScreenRect(form_);
  EXPECT_EQ(window.left, Scaled(170));
  EXPECT_EQ(window.top, Scaled(133));

  const SIZE frame96 = Frame(form_, 96), frame = Frame(form_, kDpi);
  RECT client{};
  ::GetClientRect(form_, &client);
  EXPECT_EQ(client.right, Scaled(929 - frame96.cx));
  EXPECT_EQ(client.bottom, Scaled(607 - frame96.cy));
  EXPECT_EQ(window.right - window.left, Scaled(929 - frame96.cx) + frame.cx);
  EXPECT_EQ(window.bottom - window.top, Scaled(607 - frame96.cy) + frame.cy);
}

TEST_F(E2eHighDpi, ControlsAreScaledFromTheirDesignedBounds) {
  for (const auto& designed : kControls) {
    SCOPED_TRACE(designed.name);
    const HWND control = designed.find(form_);
    ASSERT_NE(control, nullptr);
    const RECT rect = RectInParent(control);
    EXPECT_EQ(rect.left, Scaled(designed.left));
    EXPECT_EQ(rect.top, Scaled(designed.top));
    EXPECT_EQ(rect.right - rect.left, Scaled(designed.width));
    EXPECT_EQ(rect.bottom - rect.top, Scaled(designed.height));
  }
}

TEST_F(E2eHighDpi, LabelsSizeThemselvesWithTheirScaledFonts) {
  const DesignedLabel labels[] = {
      {"Configuration Utility for Derira ZED", 136, 16, -32},
      {"Date&&Time Sync.", 40, 104, -19},
      {"Optical Sourec Freq.", 472, 208, -19},
  };
  for (const auto& designed : labels) {
    SCOPED_TRACE(designed.caption);
    const HWND label = Control(form_, "Static", designed.caption);
    ASSERT_NE(label, nullptr);
    const RECT rect = RectInParent(label);
    EXPECT_EQ(rect.left, Scaled(designed.left));
    EXPECT_EQ(rect.top, Scaled(designed.top));
    const SIZE scaled = TextExtent(designed.caption, Scaled(designed.fontHeight));
    EXPECT_EQ(rect.right - rect.left, scaled.cx);
    EXPECT_EQ(rect.bottom - rect.top, scaled.cy);
  }
}

} // namespace
} // namespace e2e
