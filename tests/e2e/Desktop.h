#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "e2e/Program.h"

namespace e2e {

// Looks at the windows of another process the way an accessibility tool would: by class,
// text and state, through messages the system carries across processes.

std::string ClassOf(HWND window);
// The window's text through WM_GETTEXT; a hung program gives an empty text, not a hang.
std::string TextOf(HWND window);
DWORD ProcessOf(HWND window);

std::vector<HWND> TopLevelWindows(DWORD process, std::string_view className);
// The first top-level window of that class; null if there is none.
HWND TopLevelWindow(DWORD process, std::string_view className);
std::vector<HWND> Descendants(HWND parent, std::string_view className);
// The descendant of that class whose text is exactly `text`; null if there is none.
HWND Control(HWND parent, std::string_view className, std::string_view text);

// Polls `condition` until it holds or `patience` has passed; tells which.
template <typename Condition> bool WaitUntil(Condition condition, DWORD patience = kPatience) {
  const ULONGLONG deadline = ::GetTickCount64() + patience;
  for (;;) {
    if (condition())
      return true;
    if (::GetTickCount64() >= deadline)
      return false;
    ::Sleep(10);
  }
}

// The main form of `program` once it is visible; null if it does not show in time.
HWND WaitForVisibleForm(const Program& program, DWORD patience = kPatience);

// Screen rectangle of a window, and a control's rectangle in its parent's client area.
RECT ScreenRect(HWND window);
RECT RectInParent(HWND control);

} // namespace e2e
