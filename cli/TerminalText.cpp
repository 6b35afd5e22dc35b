/*
 * Walks the text once, copying printable ASCII directly and decoding the rest as UTF-8, then keeps
 * or escapes each piece. Utf8At does the validation and SteersTheTerminal picks the valid codes
 * that are escaped all the same.
 */
#include "cli/TerminalText.h"

#include <cstdint>

#include "rtl/HexDigit.h"

namespace cli {

namespace {

unsigned char Byte(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

// The length of the valid UTF-8 sequence at `at` and its code point; 0 where none starts there
// (a stray continuation byte, an overlong form, a surrogate, a code past U+10FFFF, a cut).
std::size_t Utf8At(std::string_view text, std::size_t at, std::uint32_t& code) {
  const unsigned char lead = Byte(text, at);
  std::size_t length = 0;
  std::uint32_t least = 0;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
    least = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size())
    return 0;
  for (std::size_t next = 1; next < length; ++next) {
    const unsigned char byte = Byte(text, at + next);
    if ((byte & 0xC0) != 0x80)
      return 0;
    // Each continuation byte adds six bits: E2 80 AE goes from 0x2 to 0x80 to 0x202E.
    code = code << 6 | (byte & 0x3Fu);
  }
  // Catches what the byte patterns let through: E0 80 80 decodes to 0, below the 0x800 that three
  // bytes require.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

bool SteersTheTerminal(std::uint32_t code) {
  return (code >= 0x80 && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

std::string CodeEscape(std::uint32_t code) {
  // Four digits are enough, as the highest code SteersTheTerminal accepts is 0x2069.
  return "\\u" + rtl::HexByte(static_cast<unsigned char>(code >> 8), true) +
         rtl::HexByte(static_cast<unsigned char>(code & 0xFF), true);
}

} // namespace

std::string TerminalText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char byte = Byte(text, at);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
      ++at;
      continue;
    }
    std::uint32_t code = 0;
    const std::size_t length = byte < 0x80 ? 0 : Utf8At(text, at, code);
    if (length == 0) {
      shown.append("\\x").append(rtl::HexByte(byte, true));
      // Only one byte is skipped, so a valid character right after a broken sequence is still
      // recognised.
      ++at;
    } else {
      if (SteersTheTerminal(code))
        shown += CodeEscape(code);
      else
        shown.append(text.substr(at, length));
      at += length;
    }
  }
  return shown;
}

} // namespace cli
