#include <windows.h>

#include <vector>

#include "cli/Messages.h"
#include "rtl/win32/WideText.h"

namespace cli {

// The user's display languages in order of preference, "de-DE" and the like: a list that
// Windows 7 already keeps (the language packs chosen and their fallbacks).
std::vector<std::string> SystemLanguagePreferences() {
  ULONG count = 0;
  ULONG size = 0;
  if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
    return {};
  std::vector<wchar_t> names(size);
  if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
    return {};
  std::vector<std::string> preferences;
  for (const wchar_t* name = names.data(); *name != L'\0'; name += std::wcslen(name) + 1)
    preferences.push_back(rtl::Narrowed(name));
  return preferences;
}

} // namespace cli
