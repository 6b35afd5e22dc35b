#include "settings/ConfigurationFiles.h"

#include <string>

#include "settings/ConfigurationText.h"
#include "settings/FolderPath.h"
#include "settings/SavedChoicesText.h"
#include "settings/WholeFileWrite.h"

namespace settings {

void WriteConfigurationFiles(std::string_view folder, const ChoiceSet& choices,
                             const DateTimeFields& fields) {
  WriteWholeFiles(
      {{PathInFolder(folder, kConfigurationFileName), ComposeConfigurationText(choices, fields)},
       {PathInFolder(folder, kSavedChoicesFileName), ComposeSavedChoicesText(choices)}});
}

void WriteDefaultConfigurationFiles(std::string_view folder, const DateTimeFields& fields) {
  WriteWholeFiles(
      {{PathInFolder(folder, kConfigurationFileName), ComposeDefaultConfigurationText(fields)},
       {PathInFolder(folder, kSavedChoicesFileName), ComposeDefaultSavedChoicesText()}});
}

} // namespace settings
