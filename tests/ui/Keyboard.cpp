#include "Keyboard.h"

#include <vector>

#include "FormFixture.h"
#include "forms/Application.h"
#include "support/SyntheticInput.h"

namespace ui_testing {

namespace {

// Key releases the thread has taken from its queue, per virtual key.
int releases[256];

LRESULT CALLBACK CountReleases(int code, WPARAM removal, LPARAM message) {
  const auto& taken = *reinterpret_cast<const MSG*>(message);
  if (code >= 0 && removal == PM_REMOVE &&
      (taken.message == WM_KEYUP || taken.message == WM_SYSKEYUP) && taken.wParam < 256)
    ++releases[taken.wParam];
  return ::CallNextHookEx(nullptr, code, removal, message);
}

} // namespace

Keyboard::Keyboard()
    : hook_(::SetWindowsHookExA(WH_GETMESSAGE, CountReleases, nullptr, ::GetCurrentThreadId())) {}

Keyboard::~Keyboard() {
  ::UnhookWindowsHookEx(hook_);
}

bool Keyboard::Press(WORD key, std::initializer_list<WORD> modifiers) {
  std::vector<INPUT> strokes;
  for (const WORD modifier : modifiers)
    strokes.push_back(testing_support::KeyStroke(modifier, false));
  strokes.push_back(testing_support::KeyStroke(key, false));
  strokes.push_back(testing_support::KeyStroke(key, true));
  for (auto at = modifiers.end(); at != modifiers.begin();)
    strokes.push_back(testing_support::KeyStroke(*--at, true));
  // The last stroke is the release to wait for.
  const WORD last = modifiers.size() ? *modifiers.begin() : key;
  const int before = releases[last];
  ::SendInput(static_cast<UINT>(strokes.size()), strokes.data(), sizeof(INPUT));
  return PumpUntil([&] { return releases[last] > before || forms::Application->Terminated(); });
}

} // namespace ui_testing
