#pragma once

namespace ui_testing {

// Every control placed and given its font as designed, scaled from the 96-dpi values to `dpi`
// as MulDiv rounds; labels as large as their captions in their own fonts.
void ExpectDesignedLayout(int dpi);

} // namespace ui_testing
