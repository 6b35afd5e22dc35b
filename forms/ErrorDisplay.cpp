// The application's error route and its error display.
#include "forms/Application.h"

#include <algorithm>
#include <vector>

#include "forms/rules/ApplicationText.h"

namespace forms {

namespace {

BOOL CALLBACK CollectEnabled(HWND window, LPARAM list) noexcept {
  try {
    if (::IsWindowEnabled(window))
      reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
  } catch (...) {
    return FALSE; // no memory for more: the windows found so far are disabled
  }
}

} // namespace

void TApplication::HandleException(TObject* sender) noexcept {
  try {
    throw;
  } catch (const rtl::EAbort&) {
  } catch (const rtl::Exception& error) {
    if (!OnException) {
      ShowException(error);
      return;
    }
    try {
      OnException(sender, error);
    } catch (...) {
      HandleException(sender);
    }
  } catch (...) {
    ShowException(rtl::Exception(""));
  }
}

void TApplication::ShowException(const rtl::Exception& error) noexcept {
  std::string text;
  try {
    text = ErrorDisplayText(error.Message());
  } catch (...) {
    // No memory for the text with its period: the message is shown as it is.
    if (!openBox_)
      ShowErrorBox(error.Message());
    return;
  }
  if (openBox_) {
    // Called from inside the open box's own message loop, which still delivers the form's
    // timer ticks: one box at a time, each message once.
    try {
      if (text != *openBox_ &&
          std::find(waitingBoxes_.begin(), waitingBoxes_.end(), text) == waitingBoxes_.end())
        waitingBoxes_.push_back(std::move(text));
    } catch (...) {
      // No memory to keep it waiting: dropped, and the program goes on.
    }
    return;
  }
  ShowErrorBox(text);
  // A quit request closes a box at once: what waits would only flash past.
  while (!waitingBoxes_.empty() && !quitPosted_) {
    text = std::move(waitingBoxes_.front());
    waitingBoxes_.erase(waitingBoxes_.begin());
    ShowErrorBox(text);
  }
  waitingBoxes_.clear();
}

HWND TApplication::OwnerOfErrorDisplay() noexcept {
  try {
    return Handle();
  } catch (...) {
    return nullptr;
  }
}

void TApplication::ShowErrorBox(const std::string& text) noexcept {
  const HWND owner = OwnerOfErrorDisplay();
  const HWND active = ::GetActiveWindow();
  const HWND focus = ::GetFocus();
  // The box disables only its owner; the forms must take no input meanwhile either.
  std::vector<HWND> disabled;
  ::EnumThreadWindows(::GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled));
  std::erase(disabled, owner);
  for (const HWND window : disabled)
    ::EnableWindow(window, FALSE);
  openBox_ = &text;
  ::MessageBoxA(owner, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
  openBox_ = nullptr;
  for (const HWND window : disabled)
    ::EnableWindow(window, TRUE);
  if (active && ::IsWindow(active))
    ::SetActiveWindow(active);
  if (focus && ::IsWindow(focus))
    ::SetFocus(focus);
}

} // namespace forms
