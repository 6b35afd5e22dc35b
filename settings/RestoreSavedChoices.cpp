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

  // Only the first five lines are read, and a line one byte longer than any option line already
  // matches nothing: so a huge file costs no more than a small one and restores the same.
  rtl::TStringList lines;
  lines.LoadFromFile(name, {kGroupCount, LongestOptionLine() + 1});

  for (const Group group : kSelectionOrder) {
    const auto& line = lines.Strings(static_cast<int>(GroupOf(group).savedLine));
    if (const auto option = FindOption(group, line))
      window.SelectOption(group, *option);
  }
  window.SetTitle(std::string(kRestoredTitle));
}

} // namespace settings
