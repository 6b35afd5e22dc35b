#include "settings/ConfigurationFiles.h"

#include <string>

#include "settings/ConfigurationText.h"
#include "settings/FolderPath.h"
#include "settings/SavedChoicesText.h"
#include "settings/WholeFileWrite.h"

namespace settings {

void WriteConfigurationFiles(std::string_view folder, const ChoiceSet& choices,
                             const DateTimeFields& fields) {
  WriteConfigurationTexts(folder, ComposeConfigurationFiles(choices, fields));
}

void WriteDefaultConfigurationFiles(std::string_view folder, const DateTimeFields& fields) {
  WriteConfigurationTexts(folder, ComposeDefaultConfigurationFiles(fields));
}

ConfigurationTexts ComposeConfigurationFiles(const ChoiceSet& choices,
                                             const DateTimeFields& fields) {
  return {ComposeConfigurationText(choices, fields), ComposeSavedChoicesText(choices)};
}

ConfigurationTexts ComposeDefaultConfigurationFiles(const DateTimeFields& fields) {
  return {ComposeDefaultConfigurationText(fields), ComposeDefaultSavedChoicesText()};
}

void WriteConfigurationTexts(std::string_view folder, const ConfigurationTexts& texts) {
  WriteWholeFiles({{PathInFolder(folder, kConfigurationFileName), texts.configuration},
                   {PathInFolder(folder, kSavedChoicesFileName), texts.savedChoices}});
}

} // namespace settings
