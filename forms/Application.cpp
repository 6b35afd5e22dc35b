#include "forms/Application.h"
#include "rtl/Exception.h"

#include <commctrl.h>

#include <cstdlib>

#include "forms/ApplicationTitle.h"
#include "forms/Form.h"

namespace forms {

namespace {

TApplication instance;

constexpr const char kWindowClass[] = "TApplication";

std::string ProgramFileName() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// The show command the program was started with, or "show default" when none was given.
int StartupShowCommand() {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoA(&startup);
  return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

} // namespace

TApplication* const Application = &instance;

TApplication::TApplication() : TComponent(nullptr), title_(TitleFromFileName(ProgramFileName())) {}

TApplication::~TApplication() {
  DestroyComponents();
  mainForm_ = nullptr;
  // Only the ending process destroys the application: the system takes the window with the
  // process, and destroying it here first costs the close a round trip for nothing. Until
  // then the window is unbound from the object, so that no message reaches it after its end.
  if (window_) {
    ::SetWindowLongPtrA(window_.Get(), GWLP_USERDATA, 0);
    ::SetWindowLongPtrA(window_.Get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&::DefWindowProcA));
  }
  window_.Forget();
}

HWND TApplication::Handle() {
  if (!window_) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    if (!::InitCommonControlsEx(&controls))
      rtl::RaiseLastOSError("Cannot prepare the common controls");
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.hIcon = ::LoadIconA(windowClass.hInstance, "MAINICON");
    if (!windowClass.hIcon)
      rtl::RaiseLastOSError("Cannot load the icon MAINICON");
    windowClass.lpszClassName = kWindowClass;
    // Registered already when an earlier attempt made the class but not the window.
    if (!::RegisterClassExA(&windowClass) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
      rtl::RaiseLastOSError("Cannot register the window class", kWindowClass);
    const int x = ::GetSystemMetrics(SM_CXSCREEN) / 2, y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
    window_ = UniqueWindow(
        ::CreateWindowExA(0, kWindowClass, title_.c_str(),
                          WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x,
                          y, 0, 0, nullptr, nullptr, windowClass.hInstance, this));
    if (!window_)
      rtl::RaiseLastOSError("Cannot create the application window");
  }
  return window_.Get();
}

void TApplication::Built(std::unique_ptr<TComponent> form, TForm* asForm) {
  Adopt(std::move(form));
  if (!mainForm_)
    mainForm_ = asForm;
}

void TApplication::Run() {
  if (closeRequested_)
    return;
  ShowMainForm(StartupShowCommand());
  while (!terminated_)
    HandleMessage(true);
}

void TApplication::ShowMainForm(int showCommand) {
  if (!mainForm_)
    return;
  // Shown with explicit commands: the system's substitution of the start-up state for a first
  // "show normal" differs between systems.
  if (showCommand == SW_SHOWMINNOACTIVE) {
    ::ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
    return;
  }
  const HWND form = mainForm_->Handle();
  // The form first: the application window only adds the task-bar button, and an owned
  // window stands above its owner whichever is shown first.
  if (showCommand == SW_SHOWMAXIMIZED)
    ::ShowWindow(form, SW_SHOWMAXIMIZED);
  else
    ::SetWindowPos(form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  ::SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::SetForegroundWindow(form);
}

void TApplication::ProcessMessages() {
  while (!terminated_ && HandleMessage(false)) {
  }
}

bool TApplication::HandleMessage(bool wait) {
  MSG message{};
  const BOOL taken = wait ? ::GetMessageA(&message, nullptr, 0, 0)
                          : ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
  if (!wait && !taken)
    return false;
  if (taken <= 0 || message.message == WM_QUIT) {
    terminated_ = true;
    return false;
  }
  // No catch here: every window procedure of ours is noexcept and hands what it catches to the
  // error route, so nothing thrown comes back through the dispatch.
  if (!mainForm_ || !::IsDialogMessageA(mainForm_->Handle(), &message)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return true;
}

void TApplication::FormDestroyed(TForm* form) {
  if (mainForm_ == form) {
    mainForm_ = nullptr;
    terminated_ = false;
  }
}

void TApplication::Terminate() {
  quitPosted_ = true;
  ::PostQuitMessage(0);
}

void TApplication::RequestClose() {
  if (mainForm_)
    mainForm_->Close();
  else
    closeRequested_ = true;
}

void TApplication::EndSession() {
  // The system may end the process as soon as this message returns: end it here, with the
  // forms destroyed first, as at the end of Run.
  DestroyComponents();
  mainForm_ = nullptr;
  std::exit(0);
}

void TApplication::Minimize() {
  if (mainForm_)
    ::ShowWindow(mainForm_->Handle(), SW_HIDE);
  ::ShowWindow(Handle(), SW_MINIMIZE);
}

void TApplication::Restore() {
  ::ShowWindow(Handle(), SW_RESTORE);
  if (mainForm_) {
    if (!::IsWindowVisible(mainForm_->Handle()))
      ::ShowWindow(mainForm_->Handle(), SW_SHOW);
    ::SetForegroundWindow(mainForm_->Handle());
  }
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    ::SetWindowLongPtrA(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* const self = reinterpret_cast<TApplication*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!self)
    return ::DefWindowProcA(window, message, wParam, lParam);
  try {
    switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_RESTORE && ::IsIconic(window)) {
        self->Restore();
        return 0;
      }
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        self->RequestClose();
        return 0;
      }
      break;
    case WM_CLOSE:
      // Left to the default, it would destroy this window and the form with it, and the
      // program would go on without a window.
      self->RequestClose();
      return 0;
    case WM_ENDSESSION:
      if (wParam)
        self->EndSession();
      return 0;
    case WM_ACTIVATE:
      // Activating the button's window means the form, unless an error display is up.
      if (LOWORD(wParam) != WA_INACTIVE && !::IsIconic(window) && self->MainForm()) {
        const HWND form = self->MainForm()->Handle();
        if (::IsWindowVisible(form) && ::IsWindowEnabled(form))
          ::SetActiveWindow(form);
      }
      return 0;
    default:
      break;
    }
  } catch (...) {
    self->HandleException(self);
    return 0;
  }
  return ::DefWindowProcA(window, message, wParam, lParam);
}

} // namespace forms
