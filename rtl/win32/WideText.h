#pragma once
#include <string>
#include <string_view>

namespace rtl {

// Between the program's narrow texts (in the encoding of rtl/NarrowEncoding.h) and the
// system's UTF-16. Under an ANSI code page a character it cannot hold becomes "?"; under UTF-8,
// which holds every character, what is no character (a lone surrogate, a malformed byte
// sequence) becomes U+FFFD in either direction.
std::wstring Widened(std::string_view text);
std::string Narrowed(std::wstring_view text);

// A file name as the system's W functions take it: an absolute path too long for them in
// its plain form gets the "\\?\" form, with its "." and ".." resolved and its separators made
// "\"; every other name is passed as it is, so that a relative name stays relative.
std::wstring SystemPath(const std::string& name);

} // namespace rtl
