#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace texts {

class JsonTextsError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The members of a JSON object whose values are all strings, {"KEY": "TEXT", ...}, in their
// order; throws JsonTextsError for any other JSON.
std::vector<std::pair<std::string, std::string>> ParseJsonTexts(std::string_view json);

} // namespace texts
