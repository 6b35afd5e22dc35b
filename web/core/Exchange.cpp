/*
 * Keeps one input buffer and one answer string for calls between page and core.
 */
#include "web/core/Exchange.h"

#include <utility>

namespace web {

char* Exchange::Input(std::size_t size) {
  input_.assign(size, '\0');
  return input_.data();
}

std::string Exchange::TakeInput() {
  // Copies by length, so zero bytes survive.
  std::string input(input_.begin(), input_.end());
  input_.clear();
  return input;
}

const char* Exchange::Answer(std::string json) {
  answer_ = std::move(json);
  return answer_.c_str();
}

Exchange& PageExchange() {
  static Exchange exchange;
  return exchange;
}

} // namespace web
