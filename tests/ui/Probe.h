#pragma once
#include <windows.h>

#include <ostream>
#include <string>

// What a user or a screen reader can find out about a native window, read through the system.
namespace ui_testing {

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Box& box);

std::string ClassName(HWND window);
std::string WindowText(HWND window);
// Position and size in the client coordinates of its parent.
Box PlaceInParent(HWND window);
Box ScreenRect(HWND window);
// The font the control was given, as the system describes it.
LOGFONTA FontOf(HWND window);
// The extent of `text` drawn on one line with the control's own font.
SIZE TextExtent(HWND window, const std::string& text, UINT flags = 0);
// A pixel of the window as painted, in its client coordinates.
COLORREF PixelAt(HWND window, int x, int y);
// Paints the window and its children now.
void PaintNow(HWND window);

} // namespace ui_testing
