#include "forms/StdCtrls.h"

#include <commctrl.h>

#include "forms/Form.h"

namespace forms {

namespace {

// A group box swallows its children's notifications and paints its background itself: the
// notifications go on to the form, which reflects them to the control they concern, and the
// background is the form's colour.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) noexcept {
  const auto& form = *reinterpret_cast<const TForm*>(data);
  switch (message) {
  case WM_COMMAND:
  case WM_NOTIFY:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
  case WM_DRAWITEM:
    return ::SendMessageA(form.Handle(), message, wParam, lParam);
  case WM_ERASEBKGND:
    return form.EraseBackground(window, reinterpret_cast<HDC>(wParam));
  default:
    return ::DefSubclassProc(window, message, wParam, lParam);
  }
}

} // namespace

TControl::WindowClass TGroupBox::NativeClass() const {
  return {"BUTTON", BS_GROUPBOX | WS_GROUP, WS_EX_CONTROLPARENT};
}

void TGroupBox::HandleCreated(TForm& form) {
  ::SetWindowSubclass(Handle(), FrameProc, 1, reinterpret_cast<DWORD_PTR>(&form));
}

} // namespace forms
