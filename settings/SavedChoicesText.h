#pragma once
#include <string>

#include "settings/CameraSettings.h"

namespace settings {

// The option lines of the five groups, each at its saved line.
std::string ComposeSavedChoicesText(const ChoiceSet& choices);

// The ten default setting lines of the default configuration.
std::string ComposeDefaultSavedChoicesText();

} // namespace settings
