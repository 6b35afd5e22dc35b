#include "texts/MessageFormat.h"

#include <string>

#include <gtest/gtest.h>

#include "texts/LanguageData.h"

namespace {

using texts::Arguments;
using texts::FormatMessage;

const texts::LanguageData& Language(std::string_view tag) {
  const auto* language = texts::FindLanguage(tag);
  EXPECT_NE(language, nullptr) << tag;
  return language ? *language : texts::English();
}

struct FormatCase {
  const char* tag;
  const char* pattern;
  Arguments arguments;
  const char* formatted;
};

const FormatCase kFormatCases[] = {
    {"en", "plain", {}, "plain"},
    {"en", "{a} and {b}, {a} again", {{"a", "A"}, {"b", 2LL}}, "A and 2, A again"},
    {"en", "{ spaced }", {{"spaced", "x"}}, "x"},
    // An apostrophe is text, except before a brace (or # in a plural); two are one.
    {"en", "the camera's clock", {}, "the camera's clock"},
    {"en", "'{literal}' and ''{n}''", {{"n", "x"}}, "{literal} and 'x'"},
    {"en", "{n, plural, one {# second} other {# seconds}}", {{"n", 1LL}}, "1 second"},
    {"en", "{n, plural, one {# second} other {# seconds}}", {{"n", 0LL}}, "0 seconds"},
    {"en", "{n, plural, =0 {none} one {# second} other {# seconds}}", {{"n", 0LL}}, "none"},
    // =N goes before the category, wherever it stands.
    {"en", "{n, plural, one {one} =1 {exactly one} other {#}}", {{"n", 1LL}}, "exactly one"},
    {"en", "{n, plural, other {'#' is #}}", {{"n", 5LL}}, "# is 5"},
    {"pl",
     "{n, plural, one {# sekunda} few {# sekundy} many {# sekund} other {# x}}",
     {{"n", 22LL}},
     "22 sekundy"},
    {"pl",
     "{n, plural, one {# sekunda} few {# sekundy} many {# sekund} other {# x}}",
     {{"n", 12LL}},
     "12 sekund"},
    {"ar", "{n, plural, zero {z} one {o} two {t} few {f} many {m} other {x}}", {{"n", 103LL}}, "f"},
    {"ar", "{n, plural, zero {z} one {o} two {t} few {f} many {m} other {x}}", {{"n", 111LL}}, "m"},
    {"ar", "{n, plural, zero {z} one {o} two {t} few {f} many {m} other {x}}", {{"n", 100LL}}, "x"},
    {"ja", "{n, plural, other {#秒}}", {{"n", 1LL}}, "1秒"},
    // A category the pattern lacks falls to other.
    {"ru", "{n, plural, one {# one} other {# other}}", {{"n", 5LL}}, "5 other"},
    {"en", "{zone, select, local {here} other {in {zone}}}", {{"zone", "local"}}, "here"},
    {"en", "{zone, select, local {here} other {in {zone}}}", {{"zone", "UTC"}}, "in UTC"},
    {"en",
     "{n, plural, one {{who} has one} other {{who} has #}}",
     {{"n", 3LL}, {"who", "Ann"}},
     "Ann has 3"},
};

TEST(FormatMessage, FillsPlaceholdersAndChoosesBranches) {
  for (const auto& row : kFormatCases)
    EXPECT_EQ(FormatMessage(row.pattern, row.arguments, Language(row.tag)), row.formatted)
        << row.tag << ": " << row.pattern;
}

TEST(FormatMessage, IsolatesEachValueWhenAsked) {
  EXPECT_EQ(FormatMessage("at {time}, {n, plural, other {# s}}", {{"time", "10:20:30"}, {"n", 3LL}},
                          Language("ar"), {.isolate = true}),
            "at \u206810:20:30\u2069, \u20683\u2069 s");
}

TEST(FormatMessage, RefusesMalformedPatternsAndMissingValues) {
  const struct {
    const char* pattern;
    Arguments arguments;
  } cases[] = {
      {"{open", {{"open", "x"}}},
      {"close}", {}},
      {"{}", {}},
      {"{missing}", {}},
      {"{n, number}", {{"n", 1LL}}},
      {"{n, plural, one {x}}", {{"n", 1LL}}},
      {"{n, plural, one {x} other {y}", {{"n", 1LL}}},
      {"{n, plural, other {y}}", {{"n", "text"}}},
      {"{s, select, other {y}}", {{"s", 1LL}}},
      {"'{unclosed", {}},
      // A fault in a branch not taken is a fault all the same.
      {"{n, plural, one {{oops} other {y}}", {{"n", 5LL}}},
  };
  for (const auto& row : cases)
    EXPECT_THROW(FormatMessage(row.pattern, row.arguments, texts::English()),
                 texts::MessageFormatError)
        << row.pattern;
}

} // namespace
