#pragma once
#include <string>
#include <vector>

#include "texts/Catalog.h"

namespace cli {

// The catalog zedcfg speaks in: the language of the environment, chosen once
// (gettext's variables; on Windows the user's UI languages), English without one.
const texts::Catalog& Messages();
// English: the words of the reports on standard output, which scripts read.
const texts::Catalog& ReportMessages();

// The languages the user prefers, as the system says, the first preferred first.
std::vector<std::string> SystemLanguagePreferences();

} // namespace cli
