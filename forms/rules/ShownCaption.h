#pragma once
#include <string>
#include <string_view>

namespace forms {

// The text that a static control or a button shows for `caption`, and so the name a screen
// reader should hear: "&&" shows as one ampersand, and a single "&" only underlines the
// character after it.
inline std::string ShownCaption(std::string_view caption) {
  std::string shown;
  shown.reserve(caption.size());
  for (std::size_t at = 0; at < caption.size(); ++at) {
    if (caption[at] == '&' && ++at == caption.size())
      break;
    shown += caption[at];
  }
  return shown;
}

} // namespace forms
