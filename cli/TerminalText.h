#pragma once
#include <string>
#include <string_view>

namespace cli {

// `text` as it may reach a terminal: what a card, a mount table, a folder's name or the system
// put into it can neither steer the terminal (set its title, clear it, move the cursor), nor
// start a line of its own, nor turn the text around. The C0 controls, DEL and bytes that are no
// part of valid UTF-8 become "\xHH"; the C1 controls (U+0080 to U+009F, U+009B among them) and
// the bidirectional overrides and isolates (U+202A to U+202E, U+2066 to U+2069) "\uHHHH". Any
// other valid UTF-8, an emoji included, stays as it is. A backslash stays too: it separates a
// Windows path.
std::string TerminalText(std::string_view text);

} // namespace cli
