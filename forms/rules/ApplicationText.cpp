#include "forms/rules/ApplicationText.h"

#include <cctype>

namespace forms {

std::string_view ProgramName(std::string_view path) {
  if (const auto separator = path.find_last_of("\\/:"); separator != std::string_view::npos)
    path.remove_prefix(separator + 1);
  return path.substr(0, path.find('.'));
}

std::string TitleFromFileName(std::string_view path) {
  std::string title(ProgramName(path));
  for (std::size_t at = 1; at < title.size(); ++at)
    title[at] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[at])));
  return title;
}

} // namespace forms
