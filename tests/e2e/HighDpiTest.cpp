// One start on a screen of 144 pixels per inch. Wine scales nothing itself, so what shows is
// the program's own scaling. Only run-high-dpi.sh runs these, in a wine prefix set to 144.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "e2e/Desktop.h"
#include "e2e/Program.h"
#include "e2e/RowName.h"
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

// The program, and the same program as a system without the per-DPI functions runs it.
struct ScaledProgram {
  const char* name;
  std::string (*exe)();
  // Pixels the client size may be off: without the per-DPI functions the frame the window
  // was designed with (at 96 dpi) is known only from the system's frame, scaled down.
  int clientTolerance;
};

void PrintTo(const ScaledProgram& row, std::ostream* out) {
  *out << row.name;
}

const ScaledProgram kPrograms[] = {
    {"PerDpiFunctions", ZedSetupExe, 0},
    {"SystemDpiOnly", NoDpiFunctionsExe, 4},
};

class E2eHighDpi : public ::testing::TestWithParam<ScaledProgram> {
protected:
  void SetUp() override {
    ASSERT_EQ(::GetDpiForSystem(), static_cast<UINT>(kDpi))
        << "these tests need a wine prefix whose LogPixels is " << kDpi;
    program_.emplace(GetParam().exe(), folder_.Path());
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

TEST_P(E2eHighDpi, WindowIsScaledFromItsDesignedPlaceAndClientSize) {
  const RECT window = ScreenRect(form_);
  EXPECT_EQ(window.left, Scaled(170));
  EXPECT_EQ(window.top, Scaled(133));

  const SIZE frame96 = Frame(form_, 96), frame = Frame(form_, kDpi);
  RECT client{};
  ::GetClientRect(form_, &client);
  const int tolerance = GetParam().clientTolerance;
  EXPECT_NEAR(client.right, Scaled(929 - frame96.cx), tolerance);
  EXPECT_NEAR(client.bottom, Scaled(607 - frame96.cy), tolerance);
  // The frame itself is the system's at this density.
  EXPECT_EQ(window.right - window.left - client.right, frame.cx);
  EXPECT_EQ(window.bottom - window.top - client.bottom, frame.cy);
}

TEST_P(E2eHighDpi, ControlsAreScaledFromTheirDesignedBounds) {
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

TEST_P(E2eHighDpi, LabelsSizeThemselvesWithTheirScaledFonts) {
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

INSTANTIATE_TEST_SUITE_P(Programs, E2eHighDpi, ::testing::ValuesIn(kPrograms), RowName<ScaledProgram>);

} // namespace
} // namespace e2e
