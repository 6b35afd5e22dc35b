#pragma once
#include <string>

namespace web {

// The choice groups as the page builds its form from them, as JSON: for each group in the
// model's order its key, caption, option captions and default option.
std::string ModelJson();

} // namespace web
