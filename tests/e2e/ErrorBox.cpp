#include "e2e/ErrorBox.h"

#include "e2e/Desktop.h"

namespace e2e {

std::ostream& operator<<(std::ostream& out, const ErrorBox& box) {
  out << "message box \"" << box.caption << "\": \"" << box.text << "\", buttons";
  for (const auto& button : box.buttons)
    out << " [" << button << "]";
  return out;
}

std::vector<HWND> MessageBoxes(const Program& program) {
  std::vector<HWND> shown;
  for (const HWND box : TopLevelWindows(program.Id(), "#32770"))
    if (::IsWindowVisible(box))
      shown.push_back(box);
  return shown;
}

ErrorBox WaitForErrorBox(const Program& program, DWORD patience) {
  ErrorBox box;
  if (!WaitUntil([&] { return !MessageBoxes(program).empty(); }, patience))
    return box;
  box.window = MessageBoxes(program).front();
  box.caption = TextOf(box.window);
  for (const HWND label : Descendants(box.window, "Static")) {
    const auto style = ::GetWindowLongA(label, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON)
      box.hasIcon = true;
    else
      box.text += TextOf(label);
  }
  for (const HWND button : Descendants(box.window, "Button"))
    if (::IsWindowVisible(button))
      box.buttons.push_back(TextOf(button));
  return box;
}

bool PressOk(const ErrorBox& box) {
  const HWND ok = ::GetDlgItem(box.window, IDOK);
  if (!ok)
    return false;
  // Posted: the box's own loop takes it, and this process never waits on the program.
  ::PostMessageA(ok, BM_CLICK, 0, 0);
  return WaitUntil([&] { return !::IsWindow(box.window) || !::IsWindowVisible(box.window); });
}

} // namespace e2e
