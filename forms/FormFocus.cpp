// The form's focus: a plain window forgets which control had the focus when another window was
// active, and answers Enter as a dialog does only when asked which button is the default.
#include "forms/Form.h"

namespace forms {

void TForm::Activated(bool active) {
  if (!active) {
    const HWND focus = ::GetFocus();
    if (focus && ::IsChild(Handle(), focus))
      savedFocus_ = focus;
    return;
  }
  // Back to the control that had the focus, or at first to the first in tab order.
  if (!savedFocus_ || !::IsWindow(savedFocus_))
    savedFocus_ = ::GetNextDlgTabItem(Handle(), nullptr, FALSE);
  if (savedFocus_)
    ::SetFocus(savedFocus_);
}

LRESULT TForm::DefaultButton() const {
  const TControl* focused = ControlOf(::GetFocus());
  return focused ? focused->DefaultId() : 0;
}

} // namespace forms
