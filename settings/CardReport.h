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
#include "texts/Catalog.h"

namespace settings {

// What show says of a card, and the page of its folder, in the words of `catalog`: the
// choices by their captions (in English the window's), the rest by the catalog's words.
// zedcfg's show says it in English, which scripts read; the page in the owner's language.

// A choice's caption: the catalog's, or the window's for an option that the catalog leaves to
// the camera's own words (1080p@30, 50Hz).
std::string CaptionOf(settings::Group group, std::size_t option, const texts::Catalog& catalog);
// "720p@60, Fine, 60Hz, Pale, Disable": the captions, in the model's group order.
std::string ChoicesText(const settings::ChoiceSet& choices, const texts::Catalog& catalog);
// The same, each caption followed by " (default)" where no option of its group was selected.
std::string RestoredChoicesText(const settings::ChoiceSetHolder& holder,
                                const texts::Catalog& catalog);
// "2026-12-16 10:20:30", as --at takes it.
std::string DateTimeText(const settings::DateTimeFields& fields);
// What a usercfg.txt of "Create configuration file" is said to hold: its choices and clock.
std::string ComposedText(const settings::ChoiceSet& choices, const settings::DateTimeFields& clock,
                         const texts::Catalog& catalog);
// The same of one of "Default setting".
std::string DefaultText(const settings::DateTimeFields& clock, const texts::Catalog& catalog);
// What show says of a usercfg.txt that was read.
std::string ReadingText(const settings::ConfigurationReading& reading,
                        const texts::Catalog& catalog);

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
FileReport ReportConfiguration(std::string_view name, const FetchConfigurationStart& fetch,
                               const texts::Catalog& catalog);
// Save Config.txt, named `name`, from its lines as SavedChoicesLineLimits() reads them; the
// restore goes into `holder`, as far as it got.
FileReport ReportSavedChoices(std::string_view name, const FetchSavedChoicesLines& fetch,
                              settings::ChoiceSetHolder& holder, const texts::Catalog& catalog);

} // namespace settings
