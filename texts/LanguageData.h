#pragma once
#include <string_view>
#include <vector>

namespace texts {

// CLDR's plural categories of a cardinal number.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };

// What the programs know of a language beyond its messages, made from CLDR's data at build
// time: its plural rule, its decimal sign, and whether it is written right to left.
struct LanguageData {
  std::string_view tag;  // "en", "pt-BR", "zh-Hant", ...; "en-XA" is the pseudo-language
  std::string_view name; // in the language itself: "Deutsch"
  std::string_view decimalSign;
  bool rightToLeft = false;
  PluralCategory (*plural)(long long count) = nullptr;
};

// Every language that has a catalog, English first, the pseudo-language last.
const std::vector<LanguageData>& Languages();
// The language of `tag` exactly as Languages() spells it; nullptr for any other.
const LanguageData* FindLanguage(std::string_view tag);
const LanguageData& English();

} // namespace texts
