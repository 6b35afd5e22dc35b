#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/LanguageData.h"

namespace texts {

// The language of the first preference that has a catalog: each preference (a BCP 47 tag
// such as "de-AT", or a POSIX locale such as "de_AT.UTF-8@euro") matched with its region or
// script first, then by its language alone; Chinese by its script (zh-TW, zh-HK and zh-MO
// are Traditional, every other Chinese Simplified). English when none matches. The
// pseudo-language only by its own tag.
const LanguageData& ChooseLanguage(const std::vector<std::string>& preferences);

// The preferences of the environment as gettext reads them for messages: the locale is the
// first set of LC_ALL, LC_MESSAGES and LANG; where it is "C" or "POSIX" (or none is set)
// the messages are English, and LANGUAGE is not looked at; else LANGUAGE's list (separated
// by ':') comes before the locale.
std::vector<std::string>
GettextPreferences(const std::function<std::optional<std::string>(const char*)>& variable);

} // namespace texts
