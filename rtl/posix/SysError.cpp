#include <cerrno>
#include <cstring>

#include <utility>

#include "rtl/Format.h"
#include "rtl/SysError.h"

namespace rtl {

int GetLastOSError() {
  return errno;
}

std::string SysErrorMessage(int code) {
  std::string text = std::strerror(code);
  return TrimRight(std::move(text));
}

} // namespace rtl
