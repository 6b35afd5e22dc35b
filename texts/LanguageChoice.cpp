#include "texts/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace texts {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "de_AT.UTF-8@euro" and "de-AT" alike as "de-at".
std::string Normalized(std::string_view preference) {
  const auto end = std::min(preference.find('.'), preference.find('@'));
  std::string tag(preference.substr(0, end));
  std::replace(tag.begin(), tag.end(), '_', '-');
  return Lower(tag);
}

std::vector<std::string> Subtags(const std::string& tag) {
  std::vector<std::string> subtags;
  std::size_t start = 0;
  while (start <= tag.size()) {
    const auto end = std::min(tag.find('-', start), tag.size());
    subtags.push_back(tag.substr(start, end - start));
    start = end + 1;
  }
  return subtags;
}

// Chinese chooses by script: the tag's script if it has one, else its region's.
std::string_view ChineseTag(const std::vector<std::string>& subtags) {
  for (std::size_t at = 1; at < subtags.size(); ++at) {
    if (subtags[at] == "hant")
      return "zh-Hant";
    if (subtags[at] == "hans")
      return "zh-Hans";
    if (subtags[at] == "tw" || subtags[at] == "hk" || subtags[at] == "mo")
      return "zh-Hant";
  }
  return "zh-Hans";
}

const LanguageData* Match(const std::string& tag) {
  if (tag.empty())
    return nullptr;
  const auto subtags = Subtags(tag);
  if (subtags.front() == "zh")
    return FindLanguage(ChineseTag(subtags));
  const LanguageData* sameLanguage = nullptr;
  for (const auto& language : Languages()) {
    const auto own = Lower(std::string(language.tag));
    if (own == tag)
      return &language;
    // The pseudo-language is not English for anyone who asks for English.
    if (language.tag == "en-XA")
      continue;
    if (!sameLanguage && Subtags(own).front() == subtags.front())
      sameLanguage = &language;
  }
  return sameLanguage;
}

} // namespace

const LanguageData& ChooseLanguage(const std::vector<std::string>& preferences) {
  for (const auto& preference : preferences)
    if (const auto* language = Match(Normalized(preference)))
      return *language;
  return English();
}

std::vector<std::string>
GettextPreferences(const std::function<std::optional<std::string>(const char*)>& variable) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const auto value = variable(name);
    if (value && !value->empty()) {
      locale = *value;
      break;
    }
  }
  if (locale.empty() || locale == "C" || locale == "POSIX")
    return {};
  std::vector<std::string> preferences;
  if (const auto list = variable("LANGUAGE")) {
    std::size_t start = 0;
    while (start <= list->size()) {
      const auto end = std::min(list->find(':', start), list->size());
      if (end > start)
        preferences.push_back(list->substr(start, end - start));
      start = end + 1;
    }
  }
  // "C.UTF-8" names no language: it stands for English after LANGUAGE's list.
  if (Normalized(locale) != "c")
    preferences.push_back(locale);
  return preferences;
}

} // namespace texts
