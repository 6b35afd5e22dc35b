#pragma once
#include <windows.h>

namespace forms {

// The scroll bars of a window whose child windows keep their places when it is resized: the
// part of the content that a smaller window cannot show is reached by scrolling, which moves
// the child windows.
class ScrollArea {
public:
  // How far the content is scrolled, in pixels.
  POINT Offset() const { return offset_; }
  // Sets both bars for content that reaches `extent` from the client area's corner, keeping the
  // scroll position within the new range.
  void Fit(HWND window, SIZE extent);
  // Follows a request from one of the bars (WM_HSCROLL, WM_VSCROLL); a line is `line` pixels.
  void Scroll(HWND window, int bar, WPARAM request, int line);
  void ScrollTo(HWND window, POINT position);

private:
  POINT offset_{0, 0};
};

} // namespace forms
