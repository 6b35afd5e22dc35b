#include "rtl/NarrowEncoding.h"

namespace rtl {

namespace {
NarrowEncoding current = NarrowEncoding::AnsiCodePage;
}

void SetNarrowEncoding(NarrowEncoding encoding) {
  current = encoding;
}

NarrowEncoding CurrentNarrowEncoding() {
  return current;
}

} // namespace rtl
