#include "rtl/Format.h"

namespace rtl {

namespace {

std::string ReplaceFirst(std::string_view pattern, std::string_view marker,
                         std::string_view argument) {
  std::string result(pattern);
  if (const auto at = result.find(marker); at != std::string::npos)
    result.replace(at, marker.size(), argument);
  return result;
}

} // namespace

std::string FormatText(std::string_view pattern, std::string_view argument) {
  return ReplaceFirst(pattern, "%s", argument);
}

std::string FormatText(std::string_view pattern, long long argument) {
  return ReplaceFirst(pattern, "%d", std::to_string(argument));
}

std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  return text;
}

} // namespace rtl
