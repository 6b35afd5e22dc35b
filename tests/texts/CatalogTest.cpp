#include "texts/Catalog.h"

#include <string>

#include <gtest/gtest.h>

#include "texts/EmbeddedCatalogs.h"
#include "texts/JsonTexts.h"
#include "texts/LanguageData.h"

namespace {

using texts::PluralCategory;

const texts::LanguageData& Language(std::string_view tag) {
  const auto* language = texts::FindLanguage(tag);
  EXPECT_NE(language, nullptr) << tag;
  return language ? *language : texts::English();
}

// Each language's plural rule against the examples that CLDR gives of each category.
struct PluralSample {
  const char* tag;
  texts::PluralCategory category;
  std::vector<long long> counts;
};
const PluralSample kPluralSamples[] = {
#include "PluralSamples.inc"
};

TEST(PluralRules, GiveEachOfCldrsExamplesItsCategory) {
  for (const auto& sample : kPluralSamples)
    for (const auto count : sample.counts)
      EXPECT_EQ(Language(sample.tag).plural(count), sample.category) << sample.tag << " " << count;
}

TEST(Languages, AreEveryCatalogEnglishFirstAndThePseudoLanguageLast) {
  const auto& languages = texts::Languages();
  ASSERT_EQ(languages.size(), texts::EmbeddedCatalogs().size());
  EXPECT_EQ(languages.front().tag, "en");
  EXPECT_EQ(languages.back().tag, "en-XA");
  for (std::size_t at = 0; at < languages.size(); ++at)
    EXPECT_EQ(languages[at].tag, texts::EmbeddedCatalogs()[at].tag);
  EXPECT_TRUE(Language("ar").rightToLeft);
  EXPECT_FALSE(Language("ru").rightToLeft);
}

TEST(Catalog, WritesNumbersWithTheLanguagesDecimalSign) {
  const auto english = texts::Catalog::Embedded(texts::English());
  const auto german = texts::Catalog::Embedded(Language("de"));
  EXPECT_EQ(english.Tenths(25), "2.5");
  EXPECT_EQ(german.Tenths(25), "2,5");
  EXPECT_EQ(german.Tenths(-4), "-0,4");
  EXPECT_EQ(german.Decimal("HH:MM:SS.t"), "HH:MM:SS,t");
  EXPECT_EQ(texts::Catalog::Embedded(Language("ja")).Tenths(300), "30.0");
}

TEST(Catalog, FormatsItsMessagesAndShowsAMissingKey) {
  const auto catalog = texts::Catalog::FromJson(
      texts::English(),
      R"({"greeting": "Hello, {name}", "escaped": "a\"b\\c\u00e9\ud83d\ude00\n"})");
  EXPECT_EQ(catalog.Text("greeting", {{"name", "Ann"}}), "Hello, Ann");
  EXPECT_EQ(catalog.Text("escaped"), "a\"b\\c\u00e9\U0001F600\n");
  EXPECT_EQ(catalog.Text("absent"), "[absent]");
  EXPECT_FALSE(catalog.Has("absent"));
}

TEST(Catalog, RefusesJsonThatIsNoObjectOfTexts) {
  for (const char* json :
       {"", "[]", "{\"a\": 1}", "{\"a\": \"b\"", "{\"a\": \"b\"} x", "{\"a\" \"b\"}",
        "{\"a\": \"\\ud800\"}", "{\"a\": \"\\q\"}", "{\"a\": \"line\nbreak\"}"})
    EXPECT_THROW(texts::Catalog::FromJson(texts::English(), json), texts::JsonTextsError) << json;
}

// The catalog's English words of the choices are the window's captions, which show prints.
TEST(EmbeddedCatalogs, EveryLanguageHasEveryKeyOfEnglish) {
  const auto& english = texts::EmbeddedCatalogs().front().messages;
  for (const auto& catalog : texts::EmbeddedCatalogs()) {
    ASSERT_EQ(catalog.messages.size(), english.size()) << catalog.tag;
    for (std::size_t at = 0; at < english.size(); ++at)
      EXPECT_EQ(catalog.messages[at].first, english[at].first) << catalog.tag;
  }
}

} // namespace
