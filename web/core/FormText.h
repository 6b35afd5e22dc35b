#pragma once
#include <map>
#include <string>
#include <string_view>

namespace web {

// The page's input text as application/x-www-form-urlencoded, as URLSearchParams writes it:
// each name with its value, decoded to UTF-8. Throws rtl::Exception on a malformed text or a
// name given twice.
std::map<std::string, std::string, std::less<>> ParseFormText(std::string_view text);

} // namespace web
