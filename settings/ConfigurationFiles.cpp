#include "settings/ConfigurationFiles.h"

#include <string>

#include "settings/ConfigurationText.h"
#include "settings/SavedChoicesText.h"
#include "settings/WholeFileWrite.h"

namespace settings {

void WriteConfigurationFiles(const ChoiceSet& choices) {
  const auto fields = ReadDateTimeFields();
  WriteWholeFiles({{kConfigurationFileName, ComposeConfigurationText(choices, fields)},
                   {kSavedChoicesFileName, ComposeSavedChoicesText(choices)}});
}

void WriteDefaultConfigurationFiles() {
  const auto fields = ReadDateTimeFields();
  WriteWholeFiles({{kConfigurationFileName, ComposeDefaultConfigurationText(fields)},
                   {kSavedChoicesFileName, ComposeDefaultSavedChoicesText()}});
}

} // namespace settings
