#include <cerrno>
#include <string>

#include "rtl/SysError.h"

namespace rtl {

int GetLastOSError() {
  return errno;
}

// The page's core makes no system call that fails with a number: its files come from the
// browser, whose reason comes in words. A number that reaches here all the same is shown as a
// number, which spares the page the C library's table of every message of the system.
std::string SysErrorMessage(int code) {
  return "system error " + std::to_string(code);
}

} // namespace rtl
