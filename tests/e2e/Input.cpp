#include "e2e/Input.h"

#include <vector>

#include "e2e/Desktop.h"

namespace e2e {

namespace {

bool Send(std::vector<INPUT>& inputs) {
  return ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
         inputs.size();
}

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT Mouse(DWORD flags, POINT at) {
  // Absolute positions run from 0 to 65535 across the primary screen.
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = ::MulDiv(at.x, 65535, width - 1);
  input.mi.dy = ::MulDiv(at.y, 65535, height - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

} // namespace

bool PressChord(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys)
    inputs.push_back(Key(key, false));
  for (auto key = keys.end(); key != keys.begin();)
    inputs.push_back(Key(*--key, true));
  return Send(inputs);
}

bool ClickCentre(HWND window) {
  const RECT rect = ScreenRect(window);
  const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  // The press goes to the window under the cursor once the move has arrived; sent in one
  // batch, wine can deliver the press before it knows which window the cursor is over.
  std::vector<INPUT> move{Mouse(MOUSEEVENTF_MOVE, centre)};
  if (!Send(move) || !WaitUntil([&] {
        POINT at{};
        return ::GetCursorPos(&at) && at.x == centre.x && at.y == centre.y;
      }))
    return false;
  // The display learns of the move a little later than wine does; a press sent at once can
  // still land where the pointer was before.
  ::Sleep(100);
  std::vector<INPUT> click{Mouse(MOUSEEVENTF_LEFTDOWN, centre), Mouse(MOUSEEVENTF_LEFTUP, centre)};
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
