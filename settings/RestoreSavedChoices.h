#pragma once
#include <string_view>

#include "settings/ChoiceWindow.h"

namespace settings {

inline constexpr std::string_view kRestoredTitle = "Derira ZED Setup Ver1.0";

// Selects on the window each option that Save Config.txt in `folder` (see PathInFolder) names,
// group by group, then sets the restored title. Without the file nothing changes. A file that
// cannot be opened throws EFOpenError; one with fewer than five lines throws EStringListError at
// the first missing line, after the groups before it have been restored, and the title stays.
void RestoreSavedChoices(std::string_view folder, ChoiceWindow& window);

} // namespace settings
