#include "forms/Form.h"

#include "forms/Application.h"
#include "forms/ExtCtrls.h"
#include "forms/WindowText.h"
#include "forms/rules/DpiScale.h"

namespace forms {

namespace {

constexpr UINT_PTR kFirstTimerId = 1;

} // namespace

TForm::TForm(TComponent* owner) : TComponent(owner) {}

TForm::~TForm() {
  // One call takes the whole window tree, far cheaper than the controls going one by one,
  // each repainting the form on the way out.
  if (Handle()) {
    ::DestroyWindow(Handle());
    window_.Forget();
    for (TControl* control : controls_)
      control->WindowDestroyedWithForm();
  }
  DestroyComponents();
  Application->FormDestroyed(this);
}

std::string TForm::Caption() const {
  return Handle() ? WindowText(Handle()) : caption_;
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (Handle())
    ::SetWindowTextA(Handle(), caption.c_str());
}

void TForm::Construct() {
  ReadDescription();
  BindFields();
  CreateWindows();
  for (const auto& component : Components())
    component->Loaded(*this);
  if (OnCreate) {
    // An error here is shown, and the form is still built.
    try {
      OnCreate(this);
    } catch (...) {
      Application->HandleException(this);
    }
  }
}

void TForm::Close() {
  if (Application->MainForm() == this)
    Application->Terminate();
  else
    ::ShowWindow(Handle(), SW_HIDE);
}

void TForm::StartTimer(TTimer& timer, UINT interval) {
  ::SetTimer(Handle(), kFirstTimerId + timers_.size(), interval, nullptr);
  timers_.push_back(&timer);
}

LRESULT TForm::EraseBackground(HWND window, HDC dc) const {
  RECT client{};
  ::GetClientRect(window, &client);
  ::FillRect(dc, &client, brush_.Get());
  return 1;
}

TControl* TForm::ControlOf(HWND window) const {
  for (TControl* control : controls_)
    if (control->Handle() == window)
      return control;
  return nullptr;
}

LRESULT TForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  // What concerns one control goes to that control's object.
  case WM_COMMAND:
    if (TControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
      control->Command(HIWORD(wParam));
    return 0;
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORBTN:
    if (const TControl* control = ControlOf(reinterpret_cast<HWND>(lParam)))
      return reinterpret_cast<LRESULT>(control->Colors(reinterpret_cast<HDC>(wParam), *this));
    break;
  case WM_DRAWITEM: {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (const TControl* control = ControlOf(item.hwndItem)) {
      control->DrawItem(item, *this);
      return TRUE;
    }
    break;
  }
  case DM_GETDEFID:
    return DefaultButton();
  case WM_TIMER:
    if (wParam >= kFirstTimerId && wParam < kFirstTimerId + timers_.size())
      timers_[wParam - kFirstTimerId]->Tick();
    return 0;
  case WM_ERASEBKGND:
    return EraseBackground(Handle(), reinterpret_cast<HDC>(wParam));
  case WM_CLOSE:
    Close();
    return 0;
  case WM_ENDSESSION:
    if (wParam)
      Application->EndSession();
    return 0;
  case WM_ACTIVATE:
    Activated(LOWORD(wParam) != WA_INACTIVE);
    return 0;
  case WM_SYSCOMMAND:
    if ((wParam & 0xFFF0) == SC_MINIMIZE && Application->MainForm() == this) {
      Application->Minimize();
      return 0;
    }
    break;
  case WM_SIZE:
    // The one that CreateWindowEx sends comes before any control has its window, at a density
    // not yet known: it takes the default, and the layout that follows sets the scroll bars.
    if (!windowMade_)
      break;
    UpdateScrollBars();
    return 0;
  case WM_HSCROLL:
    scroll_.Scroll(Handle(), SB_HORZ, wParam, ScaleToDpi(16, dpi_));
    return 0;
  case WM_VSCROLL:
    scroll_.Scroll(Handle(), SB_VERT, wParam, ScaleToDpi(16, dpi_));
    return 0;
  case WM_DPICHANGED:
    ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
    return 0;
  case WM_NCDESTROY: {
    // The last message of the window: the object lets go of it, whoever destroyed it.
    const LRESULT result = ::DefWindowProcA(Handle(), message, wParam, lParam);
    window_.Forget();
    return result;
  }
  default:
    break;
  }
  return ::DefWindowProcA(Handle(), message, wParam, lParam);
}

} // namespace forms
