#include "e2e/Input.h"

#include <commctrl.h>

#include <vector>

#include "e2e/Desktop.h"
#include "support/SyntheticInput.h"

namespace e2e {

using testing_support::KeyStroke;
using testing_support::MouseAt;

namespace {

bool Send(std::vector<INPUT>& inputs) {
  return ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
         inputs.size();
}

} // namespace

bool PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys)
    inputs.push_back(KeyStroke(key, false));
  for (auto key = keys.end(); key != keys.begin();)
    inputs.push_back(KeyStroke(*--key, true));
  return Send(inputs);
}

bool ClickButton(HWND button) {
  const RECT rect = ScreenRect(button);
  const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  // The press goes to the window under the cursor once the move has arrived; sent in one
  // batch, wine can deliver the press before it knows which window the cursor is over.
  std::vector<INPUT> move{MouseAt(MOUSEEVENTF_MOVE, centre)};
  if (!Send(move) || !WaitUntil([&] {
        POINT at{};
        return ::GetCursorPos(&at) && at.x == centre.x && at.y == centre.y;
      }))
    return false;
  // The display learns of the move a little later than wine does, and a press sent at once
  // can still land where the pointer was before: it waits until the button is hot, which the
  // button becomes only once its own program has taken the move.
  if (!WaitUntil([&] { return (::SendMessageA(button, BM_GETSTATE, 0, 0) & BST_HOT) != 0; }))
    return false;
  std::vector<INPUT> click{MouseAt(MOUSEEVENTF_LEFTDOWN, centre),
                           MouseAt(MOUSEEVENTF_LEFTUP, centre)};
  return Send(click);
}

bool BringToFront(HWND window) {
  return WaitUntil([&] {
    if (::GetForegroundWindow() == window)
      return true;
    ::SetForegroundWindow(window);
    return false;
  });
}

} // namespace e2e
