#include "NaiveLines.h"

namespace fuzz {

std::vector<std::string> NaiveLines(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != '\r' && text[at] != '\n') {
      line += text[at++];
      continue;
    }
    lines.push_back(line);
    line.clear();
    if (at < text.size() && text[at] == '\r')
      ++at;
    if (at < text.size() && text[at] == '\n')
      ++at;
  }
  // An unterminated last line counts; a break at the very end opens no further line.
  if (!line.empty())
    lines.push_back(line);
  return lines;
}

} // namespace fuzz
