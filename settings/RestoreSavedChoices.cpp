#include "settings/RestoreSavedChoices.h"

#include <string>

#include "rtl/File.h"
#include "rtl/StringList.h"
#include "settings/ConfigurationFiles.h"
#include "settings/FolderPath.h"

namespace settings {

void RestoreSavedChoices(std::string_view folder, ChoiceWindow& window) {
  const std::string name = PathInFolder(folder, kSavedChoicesFileName);
  if (!rtl::FileExists(name))
    return;

  rtl::TStringList lines;
  lines.LoadFromFile(name, SavedChoicesLineLimits());
  RestoreSavedChoices(lines, window);
}

// So a huge file costs no more than a small one and restores the same.
rtl::LineLimits SavedChoicesLineLimits() {
  return {kGroupCount, LongestOptionLine() + 1};
}

void RestoreSavedChoices(const rtl::TStringList& lines, ChoiceWindow& window) {
  for (const Group group : kSelectionOrder) {
    const auto& line = lines.Strings(static_cast<int>(GroupOf(group).savedLine));
    if (const auto option = FindOption(group, line))
      window.SelectOption(group, *option);
  }
  window.SetTitle(std::string(kRestoredTitle));
}

} // namespace settings
