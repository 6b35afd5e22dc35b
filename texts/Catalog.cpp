#include "texts/Catalog.h"

#include "texts/JsonTexts.h"

namespace texts {

Catalog Catalog::FromJson(const LanguageData& language, std::string_view json,
                          FormatOptions options) {
  Catalog catalog(language, options);
  for (auto& [key, text] : ParseJsonTexts(json))
    catalog.messages_.insert_or_assign(std::move(key), std::move(text));
  return catalog;
}

std::string Catalog::Text(std::string_view key, const Arguments& arguments) const {
  const auto found = messages_.find(key);
  if (found == messages_.end())
    return "[" + std::string(key) + "]";
  return FormatMessage(found->second, arguments, *language_, options_);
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
