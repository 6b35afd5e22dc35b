#pragma once
#include <string>

#include "settings/OptionWords.h"

namespace cli {

// "super-fine|fine": the words of a group's options.
std::string ValuesOf(const settings::GroupWords& words);

std::string UsageLine();
// The names --zone takes, as the help and the errors say them.
std::string ZoneForms();
// The commands, their options and every value of every choice.
std::string HelpText();
std::string VersionText();

} // namespace cli
