#pragma once
#include <string>
#include <string_view>

namespace rtl {

// Replaces the first "%s" or "%d" of a message template; the only formatting the messages need.
std::string FormatText(std::string_view pattern, std::string_view argument);
std::string FormatText(std::string_view pattern, long long argument);

// Drops trailing blanks and line breaks, as system error texts carry them.
std::string TrimRight(std::string text);

} // namespace rtl
