// The form's window: its class, registered once for each form class, the window itself with
// the object bound to it from its first message, and the controls' windows in tab order.
#include "forms/Form.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "forms/Application.h"
#include "forms/Dpi.h"

namespace forms {

namespace {

constexpr int kFirstControlId = 100; // clear of IDOK and IDCANCEL, which Enter and Escape send

} // namespace

void TForm::CreateWindows() {
  const std::string className(Class().name);
  const HINSTANCE instance = ::GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!::GetClassInfoExA(instance, className.c_str(), &windowClass)) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    windowClass.lpszClassName = className.c_str();
    if (!::RegisterClassExA(&windowClass))
      rtl::RaiseLastOSError("Cannot register the window class", className);
  }
  brush_ = UniqueBrush(::CreateSolidBrush(color_));
  if (!brush_)
    rtl::RaiseLastOSError("Cannot create the brush of", Name());
  // The window procedure takes the handle at WM_NCCREATE.
  if (!::CreateWindowExA(kExStyle, className.c_str(), caption_.c_str(), kStyle, design_.left,
                         design_.top, design_.width, design_.height, Application->Handle(), nullptr,
                         instance, this))
    rtl::RaiseLastOSError("Cannot create the window", Name());
  windowMade_ = true;
  dpi_ = WindowDpi(Handle());
  for (const std::size_t at : CreationOrder())
    controls_[at]->CreateHandle(*this, kFirstControlId + static_cast<int>(at));
  ApplyDpi(dpi_, nullptr);
}

std::vector<std::size_t> TForm::CreationOrder() const {
  // A new child window goes below its siblings, and the dialog keys follow that order: made
  // in this order, the windows stand in tab order with no reordering afterwards. Controls
  // outside the tab order (TabOrder -1) come first, as designed; frames before what they hold.
  const auto key = [this](std::size_t at) {
    return std::pair{controls_[at]->Parent() ? 1 : 0, controls_[at]->TabOrder()};
  };
  std::vector<std::size_t> sorted(controls_.size());
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  // But a label that names a control is made right before it: a screen reader names an edit
  // field after the static text just before it in that order. A static is no tab stop, so the
  // tab order stays as it is.
  const auto indexOf = [this](const TControl* control) {
    return static_cast<std::size_t>(std::find(controls_.begin(), controls_.end(), control) -
                                    controls_.begin());
  };
  std::vector<bool> naming(controls_.size(), false);
  for (const TControl* control : controls_)
    if (control->NamingLabel())
      naming[indexOf(control->NamingLabel())] = true;
  std::vector<std::size_t> order;
  order.reserve(controls_.size());
  for (const std::size_t at : sorted) {
    if (naming[at])
      continue;
    if (const TControl* label = controls_[at]->NamingLabel())
      order.push_back(indexOf(label));
    order.push_back(at);
  }
  return order;
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam,
                                   LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    auto* form =
        static_cast<TForm*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    form->window_ = UniqueWindow(window);
  }
  // Null only for what comes before WM_NCCREATE, such as WM_GETMINMAXINFO.
  auto* form = reinterpret_cast<TForm*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!form)
    return ::DefWindowProcA(window, message, wParam, lParam);
  try {
    return form->Dispatch(message, wParam, lParam);
  } catch (...) {
    Application->HandleException(form);
    return 0;
  }
}

} // namespace forms
