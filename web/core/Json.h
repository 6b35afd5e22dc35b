#pragma once
#include <string>
#include <string_view>

namespace web {

// An 8-bit text as a JSON string: each byte that is not printable ASCII, and " and \, as
// \u00XX, so that the string's code units are exactly the text's bytes.
std::string JsonString(std::string_view text);

} // namespace web
