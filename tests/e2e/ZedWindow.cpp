#include "e2e/ZedWindow.h"

#include "e2e/Desktop.h"

namespace e2e {

namespace {

bool IsRadioButton(HWND button) {
  const auto type = ::GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON;
}

} // namespace

Options DefaultOptions() {
  return {"1080p@30", "Enable", "Super Fine", "50Hz", "Natural"};
}

Options SelectedOptions(HWND form) {
  Options selected;
  for (const HWND button : Descendants(form, "Button"))
    if (IsRadioButton(button) &&
        ::SendMessageA(button, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(BST_CHECKED))
      selected.insert(TextOf(button));
  return selected;
}

bool Choose(HWND form, std::string_view caption) {
  const HWND button = Control(form, "Button", caption);
  if (!button || !IsRadioButton(button))
    return false;
  // Sent: it returns once the program has handled the click.
  ::SendMessageA(button, BM_CLICK, 0, 0);
  return ::SendMessageA(button, BM_GETCHECK, 0, 0) == static_cast<LRESULT>(BST_CHECKED);
}

bool Press(HWND form, std::string_view caption) {
  const HWND button = Control(form, "Button", caption);
  return button && !IsRadioButton(button) && ::PostMessageA(button, BM_CLICK, 0, 0);
}

} // namespace e2e
