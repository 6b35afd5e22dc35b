#pragma once
// Windows only: the input events the window tests send through SendInput.
#include <windows.h>

namespace testing_support {

// One key going down or up, with the scan code a real keyboard would send with it.
inline INPUT KeyStroke(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// A mouse event at a point of the screen.
inline INPUT MouseAt(DWORD flags, POINT at) {
  // Absolute positions run from 0 to 65535 across the primary screen.
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = ::MulDiv(at.x, 65535, width - 1);
  input.mi.dy = ::MulDiv(at.y, 65535, height - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

} // namespace testing_support
