#include "web/core/Exchange.h"

namespace web {

char* Exchange::Input(std::size_t size) {
  input_.assign(size, '\0');
  return input_.data();
}

Exchange& PageExchange() {
  static Exchange exchange;
  return exchange;
}

} // namespace web
