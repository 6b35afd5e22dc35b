#include "settings/RestoreSavedChoices.h"

#include <string>

#include "rtl/File.h"
#include "rtl/StringList.h"
#include "settings/ConfigurationFiles.h"
#include "settings/FolderPath.h"

namespace settings {

void RestoreSavedChoices(std::string_view folder, ChoiceWindow& window) {
  if (const auto lines = ReadSavedChoicesLines(PathInFolder(folder, kSavedChoicesFileName)))
    RestoreSavedChoices(*lines, window);
}

std::optional<rtl::TStringList> ReadSavedChoicesLines(const std::string& name) {
  if (!rtl::FileExists(name))
    return std::nullopt;
  rtl::TStringList lines;
  lines.LoadFromFile(name, SavedChoicesLineLimits());
  return lines;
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
