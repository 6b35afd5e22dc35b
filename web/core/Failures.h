#pragma once
#include <cstddef>
#include <deque>
#include <exception>
#include <utility>

namespace web {

// The failures the core answered, kept as thrown so that their text can be composed again in
// the language the page changes to; each has a number, which the page holds. The latest few
// are kept, for the moment between a failure and the page's saying it; the one the page last
// said (asked for with Said) is kept until it says another, since it is the one the page says
// again at a change of language however many calls failed since.
class Failures {
public:
  explicit Failures(std::size_t recent) : limit_(recent) {}

  // Keeps `failure`; its number.
  long long Keep(std::exception_ptr failure);
  // The failure of that number, now the one said; null where it is no longer kept.
  std::exception_ptr Said(long long number);

private:
  using Numbered = std::pair<long long, std::exception_ptr>;
  std::size_t limit_;
  long long next_ = 1;
  std::deque<Numbered> recent_;
  Numbered said_;
};

} // namespace web
