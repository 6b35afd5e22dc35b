/*
 * Splits the text at '&' and each pair at its first '=' before decoding, so an escaped %26 or %3D
 * stays inside its name or value.
 */
#include "web/core/FormText.h"

#include <algorithm>

#include "rtl/Exception.h"
#include "rtl/HexDigit.h"

namespace web {

namespace {

std::string Decoded(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '+') {
      decoded += ' ';
    } else if (text[at] != '%') {
      decoded += text[at];
    } else {
      // Both digits must lie within the text, so a trailing "%4" throws; "%41" gives 4 << 4 | 1,
      // the byte 0x41.
      const int high = at + 2 < text.size() ? rtl::HexDigit(text[at + 1]) : -1;
      const int low = high < 0 ? -1 : rtl::HexDigit(text[at + 2]);
      if (low < 0)
        throw rtl::Exception("the page's input holds a malformed escape");
      decoded += static_cast<char>(high << 4 | low);
      at += 2;
    }
  }
  return decoded;
}

} // namespace

FormFields ParseFormText(std::string_view text) {
  FormFields fields;
  while (!text.empty()) {
    const auto end = std::min(text.find('&'), text.size());
    const auto pair = text.substr(0, end);
    // The last pair has no '&' after it, and removing more than is left would be undefined.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (pair.empty())
      continue;
    const auto equals = std::min(pair.find('='), pair.size());
    const auto value = equals < pair.size() ? pair.substr(equals + 1) : std::string_view();
    auto name = Decoded(pair.substr(0, equals));
    // Names are compared once decoded, so "a=1&%61=2" throws.
    if (FormField(fields, name))
      throw rtl::Exception("the page's input names a field twice");
    fields.emplace_back(std::move(name), Decoded(value));
  }
  return fields;
}

std::optional<std::string> FormField(const FormFields& fields, std::string_view name) {
  for (const auto& [each, value] : fields)
    if (each == name)
      return value;
  return std::nullopt;
}

} // namespace web
