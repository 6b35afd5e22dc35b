#include "settings/TextLines.h"

namespace settings {

std::string JoinLines(std::span<const std::string_view> lines) {
  std::string text;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (at > 0)
      text += "\r\n";
    text += lines[at];
  }
  return text;
}

} // namespace settings
