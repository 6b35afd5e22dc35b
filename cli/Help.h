#pragma once
#include <string>

#include "settings/OptionWords.h"

namespace cli {

// "super-fine|fine": the words of a group's options.
std::string ValuesOf(const settings::GroupWords& words);

std::string UsageLine();
// The commands, their options and every value of every choice.
std::string HelpText();
std::string VersionText();

} // namespace cli
