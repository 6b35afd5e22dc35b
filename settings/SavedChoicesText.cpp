#include "settings/SavedChoicesText.h"

#include <array>

#include "settings/ConfigurationText.h"
#include "settings/TextLines.h"

namespace settings {

std::string ComposeSavedChoicesText(const ChoiceSet& choices) {
  std::array<std::string, kGroupCount> texts;
  for (const auto& group : ChoiceGroups())
    texts.at(group.savedLine) = OptionLine(group.group, choices[group.group]);
  const std::array<std::string_view, kGroupCount> lines = {texts[0], texts[1], texts[2], texts[3],
                                                           texts[4]};
  return JoinLines(lines);
}

std::string ComposeDefaultSavedChoicesText() {
  return JoinLines(DefaultSettingLines());
}

} // namespace settings
