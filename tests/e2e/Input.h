#pragma once
#include <windows.h>

#include <initializer_list>

namespace e2e {

// Input as the user gives it, through the system's input queue: it reaches whatever window
// has the focus, exactly as real keys and a real mouse would.

// Presses the keys in order and releases them in reverse, like a chord such as Alt+F4.
bool PressChord(std::initializer_list<WORD> keys);
// A left click at the centre of a button, once the button shows the pointer over it.
bool ClickButton(HWND button);

// Makes `window` the foreground window and waits until the system agrees.
bool BringToFront(HWND window);

} // namespace e2e
