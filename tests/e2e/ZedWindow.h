#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <string_view>

namespace e2e {

// What the tests know of the program's window, in the words a user reads on it.

inline constexpr char kDesignedTitle[] = "KLV-305D Derira ZED Setup Ver1.0";
inline constexpr char kRestoredTitle[] = "Derira ZED Setup Ver1.0";
inline constexpr char kCreateButton[] = "Create configuration file";
inline constexpr char kExitButton[] = "Exit";
inline constexpr char kDefaultButton[] = "Default setting";

// Captions of the selected radio buttons.
using Options = std::set<std::string>;

Options DefaultOptions();
Options SelectedOptions(HWND form);

// Clicks the radio button with this caption, waits for the click to be handled, and tells
// whether it is selected afterwards.
bool Choose(HWND form, std::string_view caption);
// Clicks the push button with this caption without waiting for its handler, which may show
// a modal box; false if there is no such button.
bool Press(HWND form, std::string_view caption);

} // namespace e2e
