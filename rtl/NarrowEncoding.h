#pragma once

namespace rtl {

// The encoding of the program's 8-bit texts where the system speaks UTF-16 (Windows): file
// names and the system's error texts are converted from and to it at the system's edge. Each
// program picks one at its entry point; on other systems names are the system's own bytes and
// the choice changes nothing.
enum class NarrowEncoding {
  AnsiCodePage, // the system's 8-bit code page: the window's texts and files
  Utf8,         // every name the system can hold: the command line's
};

void SetNarrowEncoding(NarrowEncoding encoding);
NarrowEncoding CurrentNarrowEncoding();

} // namespace rtl
