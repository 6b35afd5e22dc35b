#pragma once
#include <string_view>

namespace rtl {

// True when `text` is `lowerCase` with any of its ASCII letters in either case.
bool MatchesIgnoringCase(std::string_view text, std::string_view lowerCase);

} // namespace rtl
