/*
 * Builds each catalog on its first use and keeps it in a function-local static for later calls.
 */
#include "cli/Messages.h"

#include "texts/LanguageChoice.h"

namespace cli {

const texts::Catalog& Messages() {
  static const auto catalog =
      texts::Catalog::Embedded(texts::ChooseLanguage(SystemLanguagePreferences()));
  return catalog;
}

const texts::Catalog& ReportMessages() {
  static const auto catalog = texts::Catalog::Embedded(texts::English());
  return catalog;
}

} // namespace cli
