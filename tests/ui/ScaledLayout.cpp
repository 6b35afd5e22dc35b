#include "ScaledLayout.h"

#include <string>

#include <gtest/gtest.h>

#include "DesignedControls.h"
#include "FormFixture.h"
#include "Probe.h"

namespace ui_testing {

void ExpectDesignedLayout(int dpi) {
  const auto scaled = [dpi](int value) { return ::MulDiv(value, dpi, 96); };
  for (const auto& designed : kDesigned) {
    SCOPED_TRACE(std::string(designed.name) + " at " + std::to_string(dpi) + " dpi");
    const HWND control = Window(designed.name);
    Box expected{scaled(designed.left), scaled(designed.top), scaled(designed.width),
                 scaled(designed.height)};
    if (designed.kind == Kind::Label) {
      const SIZE text = TextExtent(control, std::string(designed.text));
      expected.width = text.cx;
      expected.height = text.cy;
    }
    EXPECT_EQ(PlaceInParent(control), expected);
    if (designed.kind != Kind::Image) {
      EXPECT_EQ(FontOf(control).lfHeight, scaled(designed.fontHeight));
    }
  }
}

} // namespace ui_testing
