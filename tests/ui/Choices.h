#pragma once
#include <set>
#include <string>
#include <string_view>

namespace ui_testing {

// The names of the radio buttons that are selected, as the system reports their state.
std::set<std::string> SelectedRadios();
// A user's click on the radio button.
void Click(std::string_view name);
std::set<std::string> DefaultRadios();

} // namespace ui_testing
