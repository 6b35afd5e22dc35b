#pragma once
#include <string_view>

#include "settings/CameraSettings.h"

namespace settings {

inline constexpr std::string_view kConfigurationFileName = "usercfg.txt";
inline constexpr std::string_view kSavedChoicesFileName = "Save Config.txt";

// Writes the configuration for `choices` at this instant to usercfg.txt, then the choices to
// Save Config.txt. A directory or a read-only file of either name changes neither file; any
// other failure stops at the file that fails. Either way with that file's error.
void WriteConfigurationFiles(const ChoiceSet& choices);

// The same for the default configuration and the default saved-choices text.
void WriteDefaultConfigurationFiles();

} // namespace settings
