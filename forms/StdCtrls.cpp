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
  // A group of its own, as a dialog's label is: made right before the control it names, it
  // would otherwise join the group of the control before it, and the arrow keys that move
  // within a group could move the focus onto it.
  return {"STATIC", SS_LEFT | WS_GROUP, 0};
}

bool TLabel::ReadProperty(const dfm::Property& property, const PropertyContext& context) {
  if (property.name != "FocusControl")
    return TControl::ReadProperty(property, context);
  if (property.value.kind != dfm::Value::Kind::Identifier)
    Unreadable(property.line, "FocusControl must name a control");
  focusControlName_ = property.value.text;
  focusControlLine_ = property.line;
  return true;
}

void TLabel::ResolveReferences(const TComponent& owner) {
  if (focusControlName_.empty())
    return;
  auto* control = dynamic_cast<TControl*>(owner.FindComponent(focusControlName_));
  if (!control || dynamic_cast<TLabel*>(control) || control == this)
    Unreadable(focusControlLine_, "FocusControl names no control: " + focusControlName_);
  // Only a label beside its control, in the same parent, can stand right before it.
  if (control->Parent() != Parent())
    Unreadable(focusControlLine_, focusControlName_ + " stands in another parent than " + Name());
  if (control->NamingLabel())
    Unreadable(focusControlLine_, focusControlName_ + " is named by another label already");
  control->SetNamingLabel(this);
  focusControl_ = control;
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

void TEdit::SetText(const std::string& text) {
  // A new text puts the caret at the start; a screen reader that follows the caret would read
  // the field again from there. So the caret goes back where it was, with the selection, and at
  // the selection's start when the user selected backwards (Shift+Left).
  const HWND edit = Handle();
  if (!edit) {
    SetCaption(text);
    return;
  }
  DWORD start = 0, end = 0;
  ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  bool caretAtStart = false;
  POINT caret{};
  if (start != end && ::GetFocus() == edit && ::GetCaretPos(&caret)) {
    const LRESULT first = ::SendMessageA(edit, EM_POSFROMCHAR, start, 0);
    caretAtStart = static_cast<short>(LOWORD(first)) == caret.x;
  }
  SetCaption(text);
  // The anchor first, the caret second; the field keeps both within the new text.
  ::SendMessageA(edit, EM_SETSEL, caretAtStart ? end : start, caretAtStart ? start : end);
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
