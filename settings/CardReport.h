#pragma once
#include <string>
#include <string_view>

#include "settings/CameraSettings.h"
#include "settings/ChoiceSetHolder.h"
#include "settings/ConfigurationReader.h"
#include "settings/DateTimeFields.h"

namespace settings {

// What show says of a card, and the page of its folder: the words of the window's captions.

// "720p@60, Fine, 60Hz, Pale, Disable": the window's captions, in the model's group order.
std::string ChoicesText(const settings::ChoiceSet& choices);
// The same, each caption followed by " (default)" where no option of its group was selected.
std::string RestoredChoicesText(const settings::ChoiceSetHolder& holder);
// "2026-12-16 10:20:30", as --at takes it.
std::string DateTimeText(const settings::DateTimeFields& fields);
// What show says of a usercfg.txt that was read.
std::string ReadingText(const settings::ConfigurationReading& reading);

// What it says of a file that is not there.
inline constexpr std::string_view kMissingConfiguration = "missing";
inline constexpr std::string_view kMissingSavedChoices = "missing: defaults";

} // namespace settings
