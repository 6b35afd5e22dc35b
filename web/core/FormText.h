#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

// Each name of a form with its value, in the form's order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// The page's input text as application/x-www-form-urlencoded, as URLSearchParams writes it:
// each name with its value, decoded to UTF-8. Throws rtl::Exception on a malformed text or a
// name given twice.
FormFields ParseFormText(std::string_view text);

// The value of the field `name`, or nullopt where the form has none.
std::optional<std::string> FormField(const FormFields& fields, std::string_view name);

} // namespace web
