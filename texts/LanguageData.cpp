#include "texts/LanguageData.h"

namespace texts {

const LanguageData* FindLanguage(std::string_view tag) {
  for (const auto& language : Languages())
    if (language.tag == tag)
      return &language;
  return nullptr;
}

const LanguageData& English() {
  return Languages().front();
}

} // namespace texts
