#include "texts/Catalog.h"
#include "texts/EmbeddedCatalogs.h"

namespace texts {

Catalog Catalog::Embedded(const LanguageData& language, FormatOptions options) {
  Catalog catalog(language, options);
  for (const auto& embedded : EmbeddedCatalogs())
    if (embedded.tag == language.tag)
      for (const auto& [key, text] : embedded.messages)
        catalog.messages_.emplace_back(key, text);
  if (catalog.messages_.empty())
    return Embedded(English(), options);
  return catalog;
}

} // namespace texts
