#include "forms/Controls.h"
#include "forms/WindowText.h"
#include "rtl/Exception.h"

#include "forms/Form.h"
#include "forms/rules/DpiScale.h"

namespace forms {

std::string TControl::Caption() const {
  return Handle() ? WindowText(Handle()) : caption_;
}

void TControl::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (Handle())
    ::SetWindowTextA(Handle(), caption.c_str());
}

bool TControl::ReadProperty(const dfm::Property& property, const PropertyContext&) {
  if (ReadDesignProperty(property, design_, fontHeight_))
    return true;
  const auto& name = property.name;
  if (name == "Caption" || name == "Text")
    caption_ = StringValue(property);
  else if (name == "TabOrder")
    tabOrder_ = CoordinateValue(property);
  else if (name == "ParentFont")
    parentFont_ = BooleanValue(property);
  else
    return false;
  return true;
}

HWND TControl::ParentWindow(TForm& form) const {
  return parent_ ? parent_->Handle() : form.Handle();
}

void TControl::CreateHandle(TForm& form, int id) {
  const auto native = NativeClass();
  // Made in its place at the form's density, so that the first layout moves nothing.
  const int dpi = form.Dpi();
  const SIZE size = SizeAt(form, dpi);
  window_ = UniqueWindow(::CreateWindowExA(
      native.exStyle, native.className, caption_.c_str(), WS_CHILD | WS_VISIBLE | native.style,
      ScaleToDpi(design_.left, dpi), ScaleToDpi(design_.top, dpi), size.cx, size.cy,
      ParentWindow(form), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      ::GetModuleHandleA(nullptr), nullptr));
  if (!window_)
    rtl::RaiseLastOSError("Cannot create the window of", Name());
  HandleCreated(form);
}

HFONT TControl::FontAt(TForm& form, int dpi) const {
  return form.Font(parentFont_ ? form.DesignFontHeight() : fontHeight_, dpi);
}

SIZE TControl::SizeAt(TForm&, int dpi) const {
  return {ScaleToDpi(design_.width, dpi), ScaleToDpi(design_.height, dpi)};
}

void TControl::ApplyLayout(TForm& form, int dpi) {
  ::SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontAt(form, dpi)), FALSE);
  // Controls of the form itself move with its scroll position; those in a frame, with the frame.
  const POINT offset = parent_ ? POINT{0, 0} : form.ScrollOffset();
  const int left = ScaleToDpi(design_.left, dpi) - offset.x;
  const int top = ScaleToDpi(design_.top, dpi) - offset.y;
  const SIZE size = SizeAt(form, dpi);
  Place(Handle(), {left, top, left + size.cx, top + size.cy});
}

HBRUSH TControl::Colors(HDC dc, const TForm& form) const {
  ::SetBkColor(dc, form.Color());
  ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
  return form.Background();
}

RECT PlaceInParent(HWND window) {
  RECT place{};
  ::GetWindowRect(window, &place);
  ::MapWindowPoints(HWND_DESKTOP, ::GetAncestor(window, GA_PARENT),
                    reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void Place(HWND window, const RECT& place) {
  // A window made in its place is not moved again: under wine each move is a round trip to the
  // server, even one that changes nothing.
  const RECT now = PlaceInParent(window);
  if (!::EqualRect(&now, &place))
    ::SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left,
                   place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace forms
