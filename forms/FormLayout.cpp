// The form at a density: every place, size, font and icon comes from the design values, scaled
// once when the window is made and again whenever its density changes.
#include "forms/Form.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <utility>

#include "forms/Dpi.h"
#include "forms/rules/DpiScale.h"

namespace forms {

namespace {

UniqueIcon LoadFormIcon(const std::string& name, int widthMetric, int heightMetric, int dpi) {
  UniqueIcon icon(static_cast<HICON>(::LoadImageA(::GetModuleHandleA(nullptr), name.c_str(),
                                                  IMAGE_ICON, SystemMetricForDpi(widthMetric, dpi),
                                                  SystemMetricForDpi(heightMetric, dpi), 0)));
  if (!icon)
    rtl::RaiseLastOSError("Cannot load the icon", name);
  return icon;
}

} // namespace

void TForm::ApplyDpi(int dpi, const RECT* suggested) {
  dpi_ = dpi;
  scroll_.ScrollTo(Handle(), {0, 0});
  for (TControl* control : controls_)
    control->ApplyLayout(*this, dpi);

  const SIZE frame96 = OuterSize({0, 0}, kDesignDpi);
  const SIZE client{ScaleToDpi(design_.width - frame96.cx, dpi),
                    ScaleToDpi(design_.height - frame96.cy, dpi)};
  const SIZE outer = OuterSize(client, dpi);
  if (suggested)
    ::SetWindowPos(Handle(), nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
  else
    Place(Handle(),
          {ScaleToDpi(design_.left, dpi), ScaleToDpi(design_.top, dpi),
           ScaleToDpi(design_.left, dpi) + outer.cx, ScaleToDpi(design_.top, dpi) + outer.cy});
  LoadIcons(dpi);
  UpdateScrollBars();
  ::InvalidateRect(Handle(), nullptr, TRUE);
}

// The outer size of a window whose client area is `client` at `dpi`.
SIZE TForm::OuterSize(SIZE client, int dpi) {
  RECT frame{0, 0, client.cx, client.cy};
  AdjustWindowRectForDpi(frame, kStyle, kExStyle, dpi);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void TForm::LoadIcons(int dpi) {
  // The window lets go of the old icons only when it has the new ones.
  UniqueIcon small = LoadFormIcon(iconName_, SM_CXSMICON, SM_CYSMICON, dpi);
  UniqueIcon big = LoadFormIcon(iconName_, SM_CXICON, SM_CYICON, dpi);
  ::SendMessageA(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.Get()));
  ::SendMessageA(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.Get()));
  smallIcon_ = std::move(small);
  bigIcon_ = std::move(big);
}

HFONT TForm::Font(int designHeight, int dpi) {
  const int height = ScaleToDpi(designHeight, dpi);
  auto& font = fonts_[height];
  if (!font) {
    font = UniqueFont(::CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                    DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, kFontName));
    if (!font)
      rtl::RaiseLastOSError("Cannot create the font", kFontName);
  }
  return font.Get();
}

SIZE TForm::ContentExtent() const {
  SIZE extent{0, 0};
  for (const TControl* control : controls_)
    if (!control->Parent()) {
      const auto& bounds = control->DesignBounds();
      extent.cx =
          std::max(extent.cx, static_cast<LONG>(ScaleToDpi(bounds.left + bounds.width, dpi_)));
      extent.cy =
          std::max(extent.cy, static_cast<LONG>(ScaleToDpi(bounds.top + bounds.height, dpi_)));
    }
  return extent;
}

void TForm::UpdateScrollBars() {
  scroll_.Fit(Handle(), ContentExtent());
}

} // namespace forms
