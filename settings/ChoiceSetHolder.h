#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "settings/CameraSettings.h"
#include "settings/ChoiceWindow.h"

namespace settings {

// A choice window that is nothing but a choice set, so that the saved choices can be restored
// where there is no window. It starts at the default choice set and notes which groups have had
// an option selected since, so that what a file named can be told from a default.
class ChoiceSetHolder final : public ChoiceWindow {
public:
  ChoiceSetHolder() : choices_(DefaultChoiceSet()) {}

  void SelectOption(Group group, std::size_t option) override {
    choices_[group] = option;
    selected_[static_cast<std::size_t>(group)] = true;
  }
  // There is no title to set.
  void SetTitle(const std::string&) override {}

  const ChoiceSet& Choices() const { return choices_; }
  bool Selected(Group group) const { return selected_[static_cast<std::size_t>(group)]; }

private:
  ChoiceSet choices_;
  std::array<bool, kGroupCount> selected_{};
};

} // namespace settings
