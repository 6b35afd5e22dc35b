#include "Choices.h"

#include "DesignedControls.h"
#include "FormFixture.h"

namespace ui_testing {

std::set<std::string> SelectedRadios() {
  std::set<std::string> selected;
  for (const auto& designed : kDesigned)
    if (designed.kind == Kind::Radio &&
        ::SendMessageA(Window(designed.name), BM_GETCHECK, 0, 0) == BST_CHECKED)
      selected.emplace(designed.name);
  return selected;
}

void Click(std::string_view name) {
  ::SendMessageA(Window(name), BM_CLICK, 0, 0);
}

std::set<std::string> DefaultRadios() {
  std::set<std::string> radios;
  for (const auto& frame : kFramesInTabOrder)
    radios.emplace(frame.defaultRadio);
  return radios;
}

} // namespace ui_testing
