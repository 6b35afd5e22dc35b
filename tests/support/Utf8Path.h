#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// The tests write their names as UTF-8 literals; a path made from a plain string would read
// them in the ANSI code page on Windows.
inline std::filesystem::path Utf8Path(std::string_view text) {
  return std::u8string(text.begin(), text.end());
}

inline std::string Utf8Text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

} // namespace testing_support
