#pragma once
#include <string>
#include <vector>

#include "settings/ChoiceWindow.h"

namespace testing_support {

// Holds the choices as the window's radio buttons would, and records what was done to it.
class FakeChoiceWindow final : public settings::ChoiceWindow {
public:
  FakeChoiceWindow() : choices(settings::DefaultChoiceSet()) {}

  void SelectOption(settings::Group group, std::size_t option) override {
    choices[group] = option;
    selected.push_back(group);
  }
  void SetTitle(const std::string& text) override { title = text; }

  settings::ChoiceSet choices;
  std::vector<settings::Group> selected;
  std::string title = "designed title";
};

} // namespace testing_support
