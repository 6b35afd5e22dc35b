#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "rtl/LineSplitter.h"
#include "rtl/StringList.h"
#include "settings/ChoiceWindow.h"

namespace settings {

inline constexpr std::string_view kRestoredTitle = "Derira ZED Setup Ver1.0";

// Selects on the window each option that Save Config.txt in `folder` (see PathInFolder) names,
// group by group, then sets the restored title. Without the file nothing changes. A file that
// cannot be opened throws EFOpenError; one with fewer than five lines throws EStringListError at
// the first missing line, after the groups before it have been restored, and the title stays.
void RestoreSavedChoices(std::string_view folder, ChoiceWindow& window);

// How much of the file the restore reads: the first five lines, and of each line one byte more
// than the longest option line, which already matches nothing.
rtl::LineLimits SavedChoicesLineLimits();

// The lines of the file `name` that the restore reads, or nullopt where there is no such file.
// Throws EFOpenError when it cannot be opened.
std::optional<rtl::TStringList> ReadSavedChoicesLines(const std::string& name);

// The same restore from the lines of a file that the caller has read with those limits, for a
// front-end that reaches its files another way; the same selections, title and errors.
void RestoreSavedChoices(const rtl::TStringList& lines, ChoiceWindow& window);

} // namespace settings
