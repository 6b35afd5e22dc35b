// The program on a system that refuses its application window, as one out of window handles
// or desktop heap would: a class of that name, registered before the program's own, whose
// windows fail as they are made.
#include <windows.h>

namespace {

LRESULT CALLBACK RefuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    return FALSE;
  return ::DefWindowProcA(window, message, wParam, lParam);
}

const bool registered = [] {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = RefuseCreation;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "TApplication";
  return ::RegisterClassExA(&windowClass) != 0;
}();

} // namespace
