#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// The bytes that cross between the page and the core. The page writes a call's input into the
// input buffer and reads the call's results afterwards; both stay valid until the next call.
class Exchange {
public:
  char* Input(std::size_t size);
  std::string_view InputText() const { return {input_.data(), input_.size()}; }

  void ClearResults() { results_.clear(); }
  void AddResult(std::string bytes) { results_.push_back(std::move(bytes)); }
  const std::vector<std::string>& Results() const { return results_; }

private:
  std::vector<char> input_;
  std::vector<std::string> results_;
};

// The one exchange of the page: the page is single-threaded, as the window is.
Exchange& PageExchange();

} // namespace web
