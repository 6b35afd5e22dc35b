// One start on a screen of 144 pixels per inch. Wine scales nothing itself, so what shows is
// the program's own scaling. Only run-high-dpi.sh runs these, in a wine prefix set to 144.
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

constexpr int kDpi = 144;

int Scaled(int designed) {
  return ::MulDiv(designed, kDpi, 96);
}

// A control of the design, found as a user finds it.
struct DesignedControl {
  const char* name;
  HWND (*find)(HWND form);
};

HWND Button(HWND form, const char* caption) {
  return Control(form, "Button", caption);
}

const DesignedControl kControls[] = {
    {"Button1", [](HWND form) { return Button(form, kCreateButton); }},
    {"Button2", [](HWND form) { return Button(form, kExitButton); }},
    {"Button3", [](HWND form) { return Button(form, kDefaultButton); }},
    {"Edit1",
     [](HWND form) {
       const auto edits = Descendants(form, "Edit");
       return edits.size() == 1 ? edits.front() : nullptr;
     }},
    {"GroupBox9", [](HWND form) { return ::GetParent(Button(form, "Pale")); }},
    {"RadioButton25", [](HWND form) { return Button(form, "Pale"); }},
    {"RadioButton15", [](HWND form) { return Button(form, "1080p@30"); }},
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
  const auto& designed = *testing_support::kDesignedForm.bounds;
  const RECT window = ScreenRect(form_);
  EXPECT_EQ(window.left, Scaled(designed.left));
  EXPECT_EQ(window.top, Scaled(designed.top));

  const SIZE frame96 = Frame(form_, 96), frame = Frame(form_, kDpi);
  RECT client{};
  ::GetClientRect(form_, &client);
  const int tolerance = GetParam().clientTolerance;
  EXPECT_NEAR(client.right, Scaled(designed.width - frame96.cx), tolerance);
  EXPECT_NEAR(client.bottom, Scaled(designed.height - frame96.cy), tolerance);
  // The frame itself is the system's at this density.
  EXPECT_EQ(window.right - window.left - client.right, frame.cx);
  EXPECT_EQ(window.bottom - window.top - client.bottom, frame.cy);
}

TEST_P(E2eHighDpi, ControlsAreScaledFromTheirDesignedBounds) {
  for (const auto& control : kControls) {
    SCOPED_TRACE(control.name);
    const HWND window = control.find(form_);
    ASSERT_NE(window, nullptr);
    const auto& designed = testing_support::DesignedBoundsOf(control.name);
    const RECT rect = RectInParent(window);
    EXPECT_EQ(rect.left, Scaled(designed.left));
    EXPECT_EQ(rect.top, Scaled(designed.top));
    EXPECT_EQ(rect.right - rect.left, Scaled(designed.width));
    EXPECT_EQ(rect.bottom - rect.top, Scaled(designed.height));
  }
}

TEST_P(E2eHighDpi, LabelsSizeThemselvesWithTheirScaledFonts) {
  for (const char* name : {"Label1", "Label3", "Label11"}) {
    SCOPED_TRACE(name);
    const auto& designed = testing_support::Designed(name);
    const std::string caption(designed.text.value());
    const HWND label = Control(form_, "Static", caption);
    ASSERT_NE(label, nullptr);
    const RECT rect = RectInParent(label);
    EXPECT_EQ(rect.left, Scaled(designed.bounds->left));
    EXPECT_EQ(rect.top, Scaled(designed.bounds->top));
    const SIZE scaled = TextExtent(caption, Scaled(designed.fontHeight.value()));
    EXPECT_EQ(rect.right - rect.left, scaled.cx);
    EXPECT_EQ(rect.bottom - rect.top, scaled.cy);
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, E2eHighDpi, ::testing::ValuesIn(kPrograms),
                         RowName<ScaledProgram>);

} // namespace
} // namespace e2e
