#pragma once
#include <span>
#include <string>
#include <string_view>

namespace settings {

// Both files put CR LF between lines and nothing after the last one.
std::string JoinLines(std::span<const std::string_view> lines);

} // namespace settings
