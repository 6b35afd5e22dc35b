#pragma once
#include <string>
#include <string_view>

#include "settings/CameraSettings.h"
#include "settings/DateTimeFields.h"

namespace settings {

inline constexpr std::string_view kConfigurationFileName = "usercfg.txt";
inline constexpr std::string_view kSavedChoicesFileName = "Save Config.txt";

// Writes the configuration for `choices` at the instant of `fields` to usercfg.txt in `folder`
// (see PathInFolder), then the choices to Save Config.txt there. A directory or a read-only
// file of either name changes neither file; any other failure stops at the file that fails.
// Either way with that file's error.
void WriteConfigurationFiles(std::string_view folder, const ChoiceSet& choices,
                             const DateTimeFields& fields);

// The same for the default configuration and the default saved-choices text.
void WriteDefaultConfigurationFiles(std::string_view folder, const DateTimeFields& fields);

// The texts of both files, as the two writes above compose them, for a caller that checks
// afterwards what a folder holds.
struct ConfigurationTexts {
  std::string configuration; // usercfg.txt
  std::string savedChoices;  // Save Config.txt
};
ConfigurationTexts ComposeConfigurationFiles(const ChoiceSet& choices,
                                             const DateTimeFields& fields);
ConfigurationTexts ComposeDefaultConfigurationFiles(const DateTimeFields& fields);
// Writes both texts into `folder` as WriteConfigurationFiles does.
void WriteConfigurationTexts(std::string_view folder, const ConfigurationTexts& texts);

} // namespace settings
