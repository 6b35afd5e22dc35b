#include "forms/StdCtrls.h"

#include "forms/Form.h"
#include "forms/rules/DpiScale.h"
#include "rtl/Exception.h"

namespace forms {

namespace {

void SetStyleBit(HWND window, LONG_PTR bit, bool on) {
  const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_STYLE);
  const LONG_PTR wanted = on ? style | bit : style & ~bit;
  // A style set to what it is still costs a round trip to the window server under wine.
  if (wanted != style)
    ::SetWindowLongPtrA(window, GWL_STYLE, wanted);
}

} // namespace

TControl::WindowClass TLabel::NativeClass() const {
  return {"STATIC", SS_LEFT, 0};
}

SIZE TLabel::SizeAt(TForm& form, int dpi) const {
  // Measured with the label's own font at this density, as the static control draws it, and
  // before its window is made, so that the window is made in its size. A memory DC measures
  // as the screen does, without a window's round trip to the server.
  const UniqueDC dc(::CreateCompatibleDC(nullptr));
  if (!dc)
    rtl::RaiseLastOSError("Cannot measure the caption of", Name());
  ::SelectObject(dc.Get(), FontAt(form, dpi));
  RECT extent{0, 0, 0, 0};
  const std::string text = Caption();
  ::DrawTextA(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  return {extent.right, extent.bottom};
}

TControl::WindowClass TButton::NativeClass() const {
  return {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0};
}

bool TButton::ReadProperty(const dfm::Property& property, const PropertyContext& context) {
  if (property.name == "OnClick") {
    OnClick = context.Handler(property);
    return true;
  }
  return TControl::ReadProperty(property, context);
}

void TButton::Command(int notification) {
  if (notification == BN_CLICKED && OnClick)
    OnClick(this);
}

LRESULT TButton::DefaultId() const {
  // Enter presses the focused push button, and only that.
  return MAKELRESULT(::GetDlgCtrlID(Handle()), DC_HASDEFID);
}

TControl::WindowClass TEdit::NativeClass() const {
  return {"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE};
}

void TEdit::HandleCreated(TForm&) {
  ::SendMessageA(Handle(), EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
}

TControl::WindowClass TRadioButton::NativeClass() const {
  // Each frame's first radio button opens a group, so arrow keys stay inside the frame.
  const bool first = Parent() && ::GetWindow(Parent()->Handle(), GW_CHILD) == nullptr;
  return {"BUTTON", static_cast<DWORD>(BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0)), 0};
}

bool TRadioButton::Checked() const {
  return ::SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TRadioButton::SetChecked(bool checked) {
  ::SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  if (checked)
    MoveTabStopHere();
}

void TRadioButton::Command(int notification) {
  if (notification == BN_CLICKED && Checked())
    MoveTabStopHere();
}

void TRadioButton::MoveTabStopHere() {
  const HWND frame = ::GetParent(Handle());
  for (HWND sibling = ::GetWindow(frame, GW_CHILD); sibling;
       sibling = ::GetWindow(sibling, GW_HWNDNEXT)) {
    // Asked first: setting a radio button's check changes its style, a round trip to the
    // window server under wine, even when the check stays as it was.
    if (sibling != Handle() && ::SendMessageA(sibling, BM_GETCHECK, 0, 0) != BST_UNCHECKED)
      ::SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    SetStyleBit(sibling, WS_TABSTOP, sibling == Handle());
  }
}

} // namespace forms
