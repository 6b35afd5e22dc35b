#pragma once
#include <array>
#include <cstddef>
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
  // Keeps `failure`; its number.
  long long Keep(std::exception_ptr failure);
  // The failure of that number, now the one said; null where it is no longer kept.
  std::exception_ptr Said(long long number);

private:
  using Numbered = std::pair<long long, std::exception_ptr>;
  static constexpr std::size_t kRecent = 8;
  long long next_ = 1;
  std::array<Numbered, kRecent> recent_{};
  Numbered said_;
};

} // namespace web
