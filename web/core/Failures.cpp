/*
 * Numbered failures go into a ring of recent ones, and asking for one copies it out, so later
 * failures cannot overwrite it.
 */
#include "web/core/Failures.h"

#include <algorithm>

namespace web {

long long Failures::Keep(std::exception_ptr failure) {
  // Failure 9 lands in slot 1, over failure 1.
  recent_[static_cast<std::size_t>(next_) % kRecent] = {next_, std::move(failure)};
  return next_++;
}

std::exception_ptr Failures::Said(long long number) {
  if (said_.first != number) {
    const auto found = std::find_if(recent_.begin(), recent_.end(),
                                    [&](const Numbered& kept) { return kept.first == number; });
    if (found == recent_.end())
      return nullptr;
    said_ = *found;
  }
  return said_.second;
}

} // namespace web
