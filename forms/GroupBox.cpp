#include "forms/StdCtrls.h"

#include <commctrl.h>
#include <oleacc.h>

#include "forms/AccessibleObject.h"
#include "forms/Form.h"
#include "forms/rules/ShownCaption.h"

namespace forms {

namespace {

// A group box swallows its children's notifications and paints its background itself: the
// notifications go on to the form, which reflects them to the control they concern, and the
// background is the form's colour. Asked for its client object by a screen reader, it answers
// with one named as a group after its label.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) noexcept {
  const auto& frame = *reinterpret_cast<const TGroupBox*>(data);
  switch (message) {
  case WM_COMMAND:
  case WM_NOTIFY:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_DRAWITEM:
    return ::SendMessageA(frame.Form().Handle(), message, wParam, lParam);
  case WM_ERASEBKGND:
    return frame.Form().EraseBackground(window, reinterpret_cast<HDC>(wParam));
  case WM_GETOBJECT:
    // The object's id is a DWORD, whatever the width of lParam.
    if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT && frame.NamingLabel()) {
      try {
        if (const LRESULT named =
                NamedClientObject(window, wParam, frame.AccessibleName(), ROLE_SYSTEM_GROUPING))
          return named;
      } catch (...) {
        // Out of memory for a name: the frame answers as the system's own frame would.
      }
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
  default:
    return ::DefSubclassProc(window, message, wParam, lParam);
  }
}

} // namespace

TControl::WindowClass TGroupBox::NativeClass() const {
  return {"BUTTON", BS_GROUPBOX | WS_GROUP, WS_EX_CONTROLPARENT};
}

void TGroupBox::HandleCreated(TForm& form) {
  form_ = &form;
  ::SetWindowSubclass(Handle(), FrameProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

std::string TGroupBox::AccessibleName() const {
  const std::string own = Caption();
  return ShownCaption(own.empty() && NamingLabel() ? NamingLabel()->Caption() : own);
}

} // namespace forms
