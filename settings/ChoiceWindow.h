#pragma once
#include <cstddef>
#include <string>

#include "settings/CameraSettings.h"

namespace settings {

// What the camera settings need of the window that holds the choices.
class ChoiceWindow {
public:
  // Selects the option of the group, which deselects the group's other options.
  virtual void SelectOption(Group group, std::size_t option) = 0;
  virtual void SetTitle(const std::string& title) = 0;

protected:
  ~ChoiceWindow() = default;
};

} // namespace settings
