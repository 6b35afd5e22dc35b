#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/StringList.h"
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
// What a usercfg.txt of "Create configuration file" is said to hold: its choices and clock.
std::string ComposedText(const settings::ChoiceSet& choices, const settings::DateTimeFields& clock);
// The same of one of "Default setting".
std::string DefaultText(const settings::DateTimeFields& clock);
// What show says of a usercfg.txt that was read.
std::string ReadingText(const settings::ConfigurationReading& reading);

// What it says of a file that is not there.
inline constexpr std::string_view kMissingConfiguration = "missing";
inline constexpr std::string_view kMissingSavedChoices = "missing: defaults";

// What show says of one of a card's files, in one line "NAME: TEXT"; whether the file is good
// (a configuration of this program, saved choices that restore or none); and the error that
// reading it met, as the window shows errors, empty without one.
struct FileReport {
  std::string line;
  bool good = true;
  std::string error;
};

// Each front-end only fetches a file's bytes: nullopt where there is no file, an rtl::Exception
// thrown where it cannot be read, which the report shows in the file's line.
using FetchConfigurationStart = std::function<std::optional<std::string>()>;
using FetchSavedChoicesLines = std::function<std::optional<rtl::TStringList>()>;

// usercfg.txt, named `name`, from its first kConfigurationReadLimit bytes.
FileReport ReportConfiguration(std::string_view name, const FetchConfigurationStart& fetch);
// Save Config.txt, named `name`, from its lines as SavedChoicesLineLimits() reads them; the
// restore goes into `holder`, as far as it got.
FileReport ReportSavedChoices(std::string_view name, const FetchSavedChoicesLines& fetch,
                              settings::ChoiceSetHolder& holder);

} // namespace settings
