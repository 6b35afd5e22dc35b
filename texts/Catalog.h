#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/LanguageData.h"
#include "texts/MessageFormat.h"

namespace texts {

// One language's messages, and what formats them: every text a front-end shows is
// Text(key, arguments) of the catalog of the language chosen.
class Catalog {
public:
  // The catalog compiled into the program for `language` (English for a language without
  // one).
  static Catalog Embedded(const LanguageData& language, FormatOptions options = {});
  // A catalog from the JSON object {"KEY": "TEXT", ...} that the page loads.
  static Catalog FromJson(const LanguageData& language, std::string_view json,
                          FormatOptions options = {});

  const LanguageData& Language() const { return *language_; }

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // The message `key` with its placeholders filled; the key itself in brackets where the
  // catalog lacks it, so that the gap shows instead of hiding.
  std::string Text(std::string_view key, const Arguments& arguments = {}) const;
  // `text` as a value of its own inside a sentence: isolated where the catalog isolates values.
  std::string Isolated(std::string text) const;
  // `items` joined by the language's list separator, each a value of its own. Where the
  // catalog isolates values, the whole list is isolated in the language's direction as well:
  // the sentence's first-strong isolate around it sees only neutral separators between the
  // items' isolates, so it would set the list left to right, the first item leftmost even in
  // Arabic.
  std::string List(const std::vector<std::string>& items) const;
  // A number of tenths ("2.5", "-0.4") with the language's decimal sign.
  std::string Tenths(long long tenths) const;
  // A text of digits and one "." (as the core writes a number) with the language's sign.
  std::string Decimal(std::string_view number) const;
  // "12 s" in the language's words.
  std::string Seconds(std::string_view number) const;

private:
  Catalog(const LanguageData& language, FormatOptions options)
      : language_(&language), options_(options) {}
  const std::string* Find(std::string_view key) const;

  const LanguageData* language_;
  FormatOptions options_;
  std::vector<std::pair<std::string, std::string>> messages_;
};

} // namespace texts
