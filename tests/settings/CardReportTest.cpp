/*
 * Checks the one-line reports on the two card files and the text that lists a choice set with a
 * clock. No file is opened: a report call takes a path, which begins its line, and a lambda that
 * returns the content, returns nothing or throws. The result holds the line, whether the content
 * is good, and an error text. The cases pin whole strings, so a change of wording or punctuation
 * shows here.
 */
#include "settings/CardReport.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "settings/DateTimeFields.h"
#include "support/ExpectedFiles.h"
#include "texts/Catalog.h"
#include "texts/LanguageData.h"

namespace {

const auto kEnglish = texts::Catalog::Embedded(texts::English());

// What a front-end fetched: the bytes, none, or a read that failed with this message.
struct Fetch {
  std::optional<std::string> bytes;
  // A failure that is not empty wins: the lambda throws it before it looks at the bytes.
  std::string failure;
};

const std::string kDefault = testing_support::DefaultConfigurationText("2026/12/16-10:20:30");

struct ConfigurationCase {
  const char* name;
  Fetch fetch;
  std::string line;
  bool good;
  // Stays empty for a missing or foreign file, although neither is good; a fetch that throws fills
  // it.
  std::string error;
};

// The thrown message has no final period, while the line and the error expected for it end with
// one.
const ConfigurationCase kConfigurationCases[] = {
    {"Missing", {std::nullopt, ""}, "card/usercfg.txt: missing", false, ""},
    {"Default",
     {kDefault, ""},
     "card/usercfg.txt: default configuration; clock 2026-12-16 10:20:30",
     true,
     ""},
    {"Foreign",
     {"VideoSize=9\r\n", ""},
     "card/usercfg.txt: not written by this program: line 1 \"VideoSize=9\"",
     false,
     ""},
    {"Unreadable",
     {std::nullopt, "Cannot open file card/usercfg.txt"},
     "card/usercfg.txt: Cannot open file card/usercfg.txt.",
     false,
     "Cannot open file card/usercfg.txt."},
};

// Named by its name: gtest would otherwise print the case's bytes, padding included.
void PrintTo(const ConfigurationCase& c, std::ostream* out) {
  *out << c.name;
}

class ConfigurationReports : public testing::TestWithParam<ConfigurationCase> {};

TEST_P(ConfigurationReports, SayWhatTheFileHoldsAndWhetherItIsGood) {
  const auto& wanted = GetParam();
  const auto report = settings::ReportConfiguration(
      "card/usercfg.txt",
      [&] {
        if (!wanted.fetch.failure.empty())
          throw rtl::EFOpenError(wanted.fetch.failure);
        return wanted.fetch.bytes;
      },
      kEnglish);
  EXPECT_EQ(report.line, wanted.line);
  EXPECT_EQ(report.good, wanted.good);
  EXPECT_EQ(report.error, wanted.error);
}

INSTANTIATE_TEST_SUITE_P(CardReport, ConfigurationReports, testing::ValuesIn(kConfigurationCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The card's default choices with the clock, as the page says them in a language (values
// isolated where it is written right to left) and as zedcfg would (never isolated, since its
// terminal escaping shows an isolate as "\\u2068").
struct ComposedCase {
  const char* name;
  std::string_view tag;
  bool isolate;
  std::string text;
};

// U+2068 opens an isolate that takes its direction from its content, U+2067 one that runs right to
// left, and U+2069 closes the latest one open. The isolated list therefore opens with three marks,
// for the inserted value, the list and the first caption, and its last caption is followed by
// three closing ones.
const ComposedCase kComposedCases[] = {
    {"EnglishOnThePage", "en", false,
     "1080p@30, Super Fine, 50Hz, Natural, Enable; clock 2026-12-16 10:20:30"},
    // The list as a whole right to left, 1080p@30 rightmost; each caption in its own direction.
    {"ArabicOnThePage", "ar", true,
     "\u2068\u2067\u20681080p@30\u2069، \u2068فائقة\u2069، \u206850Hz\u2069، "
     "\u2068طبيعية\u2069، \u2068تشغيل\u2069\u2069\u2069؛ الساعة \u20682026-12-16 10:20:30\u2069"},
    {"ArabicWithoutIsolates", "ar", false,
     "1080p@30، فائقة، 50Hz، طبيعية، تشغيل؛ الساعة 2026-12-16 10:20:30"},
};

void PrintTo(const ComposedCase& c, std::ostream* out) {
  *out << c.name;
}

class ComposedTexts : public testing::TestWithParam<ComposedCase> {};

TEST_P(ComposedTexts, ListTheCaptionsInTheLanguagesDirection) {
  const auto& wanted = GetParam();
  const auto catalog =
      texts::Catalog::Embedded(*texts::FindLanguage(wanted.tag), {.isolate = wanted.isolate});
  const auto clock = settings::FieldsOf(rtl::TDateTime{2026, 12, 16, 10, 20, 30});
  EXPECT_EQ(settings::ComposedText(settings::DefaultChoiceSet(), clock, catalog), wanted.text);
}

INSTANTIATE_TEST_SUITE_P(CardReport, ComposedTexts, testing::ValuesIn(kComposedCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ReportConfiguration, CallsALongStartCut) {
  const auto report = settings::ReportConfiguration(
      "usercfg.txt", [] { return std::optional<std::string>(std::string(300, 'x')); }, kEnglish);
  EXPECT_EQ(report.line,
            "usercfg.txt: not written by this program: line 1 \"" + std::string(40, 'x') + "\"...");
}

TEST(ReportSavedChoices, RestoresWhatItCanAndNamesTheMissingLine) {
  const auto lines = [](std::vector<std::string> texts) {
    rtl::TStringList list;
    list.Assign(std::move(texts));
    return std::optional<rtl::TStringList>(list);
  };
  settings::ChoiceSetHolder whole;
  auto report = settings::ReportSavedChoices(
      "Save Config.txt",
      [&] {
        return lines({"VideoSize=3", "VideoQuality=1", "Color=2", "Flicker=1", "TimeStamp=3"});
      },
      whole, kEnglish);
  // Captions come in the report's own order: Flicker=1 gives 60Hz ahead of Pale from Color=2,
  // although the saved lines have Color first.
  EXPECT_EQ(report.line, "Save Config.txt: 720p@60, Fine, 60Hz, Pale, Disable");
  EXPECT_TRUE(report.good);
  EXPECT_EQ(report.error, "");

  settings::ChoiceSetHolder none;
  report = settings::ReportSavedChoices(
      "Save Config.txt", [] { return std::optional<rtl::TStringList>(); }, none, kEnglish);
  EXPECT_EQ(report.line, "Save Config.txt: missing: defaults");
  // Missing saved choices are good, unlike a missing configuration, because the defaults stand in
  // for them.
  EXPECT_TRUE(report.good);

  settings::ChoiceSetHolder part;
  report = settings::ReportSavedChoices(
      "Save Config.txt", [&] { return lines({"VideoSize=1"}); }, part, kEnglish);
  // One line of the five is not enough. The wording of the error is left open: it has to be there
  // and to follow the path.
  EXPECT_FALSE(report.good);
  EXPECT_EQ(report.line, "Save Config.txt: " + report.error);
  EXPECT_NE(report.error, "");
}

} // namespace
