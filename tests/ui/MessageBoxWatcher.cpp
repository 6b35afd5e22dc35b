#include "MessageBoxWatcher.h"

#include <algorithm>
#include <chrono>

#include "Probe.h"

namespace ui_testing {

namespace {

bool IsOurBox(HWND window) {
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  return process == ::GetCurrentProcessId() && ::IsWindowVisible(window) &&
         ClassName(window) == "#32770";
}

BOOL CALLBACK CollectBox(HWND window, LPARAM found) {
  if (IsOurBox(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK CountBox(HWND window, LPARAM count) {
  if (IsOurBox(window))
    ++*reinterpret_cast<int*>(count);
  return TRUE;
}

BOOL CALLBACK ReadControl(HWND control, LPARAM box) {
  auto& seen = *reinterpret_cast<SeenBox*>(box);
  const std::string className = ClassName(control);
  const auto style = ::GetWindowLongPtrA(control, GWL_STYLE);
  if (_stricmp(className.c_str(), "Button") == 0) {
    seen.buttons.push_back(WindowText(control));
  } else if (_stricmp(className.c_str(), "Static") == 0) {
    if ((style & SS_TYPEMASK) == SS_ICON) {
      const auto icon = reinterpret_cast<HICON>(::SendMessageA(control, STM_GETICON, 0, 0));
      seen.errorIcon = icon && icon == ::LoadIconA(nullptr, IDI_ERROR);
    } else {
      seen.text += WindowText(control);
    }
  }
  return TRUE;
}

} // namespace

MessageBoxWatcher::MessageBoxWatcher(HWND form, WatchOptions options)
    : form_(form), options_(options), thread_([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
  Stop();
}

std::vector<SeenBox> MessageBoxWatcher::Stop() {
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
  std::lock_guard lock(mutex_);
  return seen_;
}

std::size_t MessageBoxWatcher::Answered() {
  return answered_;
}

void MessageBoxWatcher::Watch() {
  while (!stop_) {
    HWND box = nullptr;
    ::EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&box));
    if (box)
      Answer(box);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void MessageBoxWatcher::Answer(HWND box) {
  SeenBox seen;
  seen.caption = WindowText(box);
  seen.owner = ::GetWindow(box, GW_OWNER);
  seen.formEnabled = form_ && ::IsWindowEnabled(form_);
  ::EnumChildWindows(box, ReadControl, reinterpret_cast<LPARAM>(&seen));
  HoldOpen(box, seen);
  {
    std::lock_guard lock(mutex_);
    seen_.push_back(seen);
  }
  // The OK button, as a user presses it.
  const HWND ok = ::GetDlgItem(box, IDOK);
  ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (::IsWindow(box) && ::IsWindowVisible(box) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ++answered_;
}

void MessageBoxWatcher::HoldOpen(HWND box, SeenBox& seen) {
  const auto until = std::chrono::steady_clock::now() + options_.holdOpen;
  while (std::chrono::steady_clock::now() < until && ::IsWindow(box)) {
    int open = 0;
    ::EnumWindows(CountBox, reinterpret_cast<LPARAM>(&open));
    seen.mostOpenAtOnce = std::max(seen.mostOpenAtOnce, open);
    if (options_.watched) {
      // Read through the system, so the text is what the control shows, not what was set.
      std::string text = WindowText(options_.watched);
      if (seen.watchedTexts.empty() || seen.watchedTexts.back() != text)
        seen.watchedTexts.push_back(std::move(text));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

} // namespace ui_testing
