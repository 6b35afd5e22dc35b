#pragma once
#include <string_view>
#include <utility>
#include <vector>

namespace texts {

// The catalogs compiled into a program, so that it needs no file beside it: each language's
// messages, in the English catalog's order of keys.
struct EmbeddedCatalog {
  std::string_view tag;
  std::vector<std::pair<std::string_view, std::string_view>> messages;
};

const std::vector<EmbeddedCatalog>& EmbeddedCatalogs();

} // namespace texts
