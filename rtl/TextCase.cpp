#include "rtl/TextCase.h"

#include <algorithm>
#include <cctype>

namespace rtl {

bool MatchesIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return std::equal(
      text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace rtl
