#include "settings/FolderPath.h"

namespace settings {

namespace {

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
constexpr char kSeparator = '\\';
#else
constexpr std::string_view kSeparators = "/";
constexpr char kSeparator = '/';
#endif

} // namespace

bool IsPathSeparator(char c) {
  return kSeparators.find(c) != std::string_view::npos;
}

std::string PathInFolder(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && !IsPathSeparator(path.back()))
    path += kSeparator;
  path += name;
  return path;
}

std::string FolderOfPath(std::string_view name) {
  const auto separator = name.find_last_of(kSeparators);
  return separator == std::string_view::npos ? std::string()
                                             : std::string(name.substr(0, separator + 1));
}

} // namespace settings
