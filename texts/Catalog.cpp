#include "texts/Catalog.h"

#include <algorithm>

#include "texts/JsonTexts.h"

namespace texts {

Catalog Catalog::FromJson(const LanguageData& language, std::string_view json,
                          FormatOptions options) {
  Catalog catalog(language, options);
  catalog.messages_ = ParseJsonTexts(json);
  return catalog;
}

// A look along the list: a catalog holds some hundred messages, and code to sort them would
// cost the page more than the look does.
const std::string* Catalog::Find(std::string_view key) const {
  const auto found = std::find_if(messages_.begin(), messages_.end(),
                                  [&](const auto& message) { return message.first == key; });
  return found != messages_.end() ? &found->second : nullptr;
}

std::string Catalog::Text(std::string_view key, const Arguments& arguments) const {
  const auto* pattern = Find(key);
  if (!pattern)
    return "[" + std::string(key) + "]";
  return FormatMessage(*pattern, arguments, *language_, options_);
}

std::string Catalog::Isolated(std::string text) const {
  return options_.isolate ? "\u2068" + std::move(text) + "\u2069" : text;
}

std::string Catalog::List(const std::vector<std::string>& items) const {
  const auto separator = Text("core.listSeparator");
  std::string text;
  for (std::size_t at = 0; at < items.size(); ++at)
    text.append(at == 0 ? "" : separator).append(Isolated(items[at]));
  if (!options_.isolate)
    return text;
  return (language_->rightToLeft ? "\u2067" : "\u2066") + std::move(text) + "\u2069";
}

std::string Catalog::Decimal(std::string_view number) const {
  std::string text(number);
  const auto point = text.find('.');
  if (point != std::string::npos)
    text.replace(point, 1, language_->decimalSign);
  return text;
}

std::string Catalog::Tenths(long long tenths) const {
  const auto size = tenths < 0 ? -tenths : tenths;
  return Decimal((tenths < 0 ? "-" : "") + std::to_string(size / 10) + "." +
                 std::to_string(size % 10));
}

std::string Catalog::Seconds(std::string_view number) const {
  return Text("core.seconds", {{"value", std::string(number)}});
}

} // namespace texts
