#include "texts/LanguageChoice.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ChooseLanguage, TakesTheFirstPreferenceWithACatalogRegionFirst) {
  const struct {
    std::vector<std::string> preferences;
    const char* tag;
  } cases[] = {
      {{}, "en"},
      {{"de"}, "de"},
      {{"de-AT", "fr"}, "de"},
      {{"pt-PT"}, "pt-BR"},
      {{"pt"}, "pt-BR"},
      {{"zh-TW"}, "zh-Hant"},
      {{"zh-HK"}, "zh-Hant"},
      {{"zh-Hant-CN"}, "zh-Hant"},
      {{"zh-CN"}, "zh-Hans"},
      {{"zh"}, "zh-Hans"},
      {{"zh-Hans-HK"}, "zh-Hans"},
      {{"sv-SE", "nl-BE", "en"}, "nl"},
      {{"en-GB", "de"}, "en"},
      {{"AR-eg"}, "ar"},
      // POSIX locales, as gettext's variables give them.
      {{"ja_JP.UTF-8"}, "ja"},
      {{"de_DE@euro"}, "de"},
      {{"ko_KR.eucKR"}, "ko"},
      // The pseudo-language only by its own tag.
      {{"en-XA"}, "en-XA"},
      {{"xx", "tlh"}, "en"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(texts::ChooseLanguage(row.preferences).tag, row.tag)
        << testing::PrintToString(row.preferences);
}

TEST(GettextPreferences, ReadLanguageOnlyWithALocaleOtherThanC) {
  const struct {
    std::map<std::string, std::string> environment;
    std::vector<std::string> preferences;
  } cases[] = {
      {{}, {}},
      {{{"LANGUAGE", "de"}}, {}},
      {{{"LANGUAGE", "de"}, {"LANG", "C"}}, {}},
      {{{"LANGUAGE", "de"}, {"LANG", "POSIX"}}, {}},
      {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {"de"}},
      {{{"LANG", "C.UTF-8"}}, {}},
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LANGUAGE", "pl:ru::de"}, {"LANG", "fr_FR.UTF-8"}}, {"pl", "ru", "de", "fr_FR.UTF-8"}},
      // LC_ALL over LC_MESSAGES over LANG; one set to C ends it.
      {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "de_DE"}}, {"ja_JP.UTF-8"}},
      {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "de_DE"}}, {"ko_KR"}},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}, {"LANG", "fr_FR"}}, {}},
      {{{"LC_ALL", ""}, {"LANG", "nl_NL"}}, {"nl_NL"}},
  };
  for (const auto& row : cases) {
    const auto preferences =
        texts::GettextPreferences([&](const char* name) -> std::optional<std::string> {
          const auto found = row.environment.find(name);
          if (found == row.environment.end())
            return std::nullopt;
          return found->second;
        });
    EXPECT_EQ(preferences, row.preferences) << testing::PrintToString(row.environment);
  }
}

} // namespace
