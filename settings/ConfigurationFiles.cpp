#include "settings/ConfigurationFiles.h"

#include <string>

#include "settings/ConfigurationText.h"
#include "settings/SavedChoicesText.h"
#include "settings/WholeFileWrite.h"

namespace settings {

void WriteConfigurationFiles(const ChoiceSet& choices) {
  const auto fields = ReadDateTimeFields();
  WriteWholeFile(std::string(kConfigurationFileName), ComposeConfigurationText(choices, fields));
  WriteWholeFile(std::string(kSavedChoicesFileName), ComposeSavedChoicesText(choices));
}

void WriteDefaultConfigurationFiles() {
  const auto fields = ReadDateTimeFields();
  WriteWholeFile(std::string(kConfigurationFileName), ComposeDefaultConfigurationText(fields));
  WriteWholeFile(std::string(kSavedChoicesFileName), ComposeDefaultSavedChoicesText());
}

} // namespace settings
