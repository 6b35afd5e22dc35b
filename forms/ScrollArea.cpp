#include "forms/ScrollArea.h"

#include <algorithm>

namespace forms {

void ScrollArea::Fit(HWND window, SIZE extent) {
  RECT client{};
  ::GetClientRect(window, &client);
  const auto setBar = [&](int bar, int range, int page) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, range - 1, static_cast<UINT>(page), 0, 0};
    ::SetScrollInfo(window, bar, &info, TRUE);
  };
  // Showing or hiding one bar changes the client area, and with it the other bar's page:
  // set both again until the client area stays as it is.
  for (int pass = 0; pass < 3; ++pass) {
    setBar(SB_HORZ, extent.cx, client.right);
    setBar(SB_VERT, extent.cy, client.bottom);
    RECT settled{};
    ::GetClientRect(window, &settled);
    if (::EqualRect(&settled, &client))
      break;
    client = settled;
  }
  ScrollTo(window, {std::clamp(offset_.x, 0L, std::max(0L, extent.cx - client.right)),
                    std::clamp(offset_.y, 0L, std::max(0L, extent.cy - client.bottom))});
}

void ScrollArea::ScrollTo(HWND window, POINT position) {
  const int dx = offset_.x - position.x, dy = offset_.y - position.y;
  if (dx == 0 && dy == 0)
    return;
  offset_ = position;
  ::ScrollWindowEx(window, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  ::SetScrollPos(window, SB_HORZ, position.x, TRUE);
  ::SetScrollPos(window, SB_VERT, position.y, TRUE);
}

void ScrollArea::Scroll(HWND window, int bar, WPARAM request, int line) {
  SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
  ::GetScrollInfo(window, bar, &info);
  int position = info.nPos;
  switch (LOWORD(request)) {
  case SB_LINEUP:
    position -= line;
    break;
  case SB_LINEDOWN:
    position += line;
    break;
  case SB_PAGEUP:
    position -= static_cast<int>(info.nPage);
    break;
  case SB_PAGEDOWN:
    position += static_cast<int>(info.nPage);
    break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION:
    position = info.nTrackPos;
    break;
  case SB_TOP:
    position = info.nMin;
    break;
  case SB_BOTTOM:
    position = info.nMax;
    break;
  default:
    return;
  }
  position = std::clamp(position, 0, std::max(0, info.nMax - static_cast<int>(info.nPage) + 1));
  if (bar == SB_HORZ)
    ScrollTo(window, {position, offset_.y});
  else
    ScrollTo(window, {offset_.x, position});
}

} // namespace forms
