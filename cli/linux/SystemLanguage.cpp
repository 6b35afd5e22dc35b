/*
 * Derives the language preferences from environment variables, looked up by name for
 * texts::GettextPreferences.
 */
#include <cstdlib>

#include "cli/Messages.h"
#include "texts/LanguageChoice.h"

namespace cli {

std::vector<std::string> SystemLanguagePreferences() {
  return texts::GettextPreferences([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // Unset gives nullopt, as std::string cannot take null; set but empty gives "".
    if (!value)
      return std::nullopt;
    return std::string(value);
  });
}

} // namespace cli
