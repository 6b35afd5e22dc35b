#pragma once
#include <string>

namespace rtl {

// The value of one hexadecimal digit in either case, or -1 for any other character: for the
// escapes that udev's names and URL-encoded form text carry.
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The two hexadecimal digits of a byte, for the escapes that a report or JSON writes. By hand
// rather than by printf, whose formatting of floating point the page's core would carry.
inline std::string HexByte(unsigned char byte, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  return {digits[byte >> 4], digits[byte & 0xF]};
}

} // namespace rtl
