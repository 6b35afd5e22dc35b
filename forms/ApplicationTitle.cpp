#include "forms/ApplicationTitle.h"

#include <windows.h>

namespace forms {

std::string TitleFromFileName(std::string_view path) {
  if (const auto separator = path.find_last_of("\\/:"); separator != std::string_view::npos)
    path.remove_prefix(separator + 1);
  std::string title(path.substr(0, path.find('.')));
  if (title.empty())
    return title;
  // The first character may take two bytes in the code page: it is kept whole.
  char* const rest = ::CharNextA(title.data());
  const auto restLength =
      static_cast<DWORD>(title.size() - static_cast<std::size_t>(rest - title.data()));
  if (restLength > 0)
    ::CharLowerBuffA(rest, restLength);
  return title;
}

} // namespace forms
