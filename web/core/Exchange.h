#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// The bytes that cross between the page and the core. Before a call the page may write the
// call's input into the input buffer; the call takes it, so that the next call starts without
// one, and leaves its answer, which stays valid until the next call.
class Exchange {
public:
  char* Input(std::size_t size);
  std::string TakeInput();

  const char* Answer(std::string json);

private:
  std::vector<char> input_;
  std::string answer_;
};

// The one exchange of the page: the page is single-threaded, as the window is.
Exchange& PageExchange();

} // namespace web
