#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The line rules read as plainly as they are stated, over the whole text at once, with no
// limits and no attention to speed: the reference the fuzz targets hold the real reader to.
std::vector<std::string> NaiveLines(std::string_view bytes);

} // namespace fuzz
