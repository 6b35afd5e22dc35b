#include "rtl/FileErrors.h"

#include <cerrno>

namespace rtl {

bool IsNameTakenError(int code) {
  return code == EEXIST;
}

// No program can hold a file against a rename here; a busy file is what a network share
// answers when a program on another machine holds it.
bool IsSharingError(int code) {
  return code == EBUSY || code == ETXTBSY;
}

bool IsNoSpaceError(int code) {
  return code == ENOSPC || code == EDQUOT;
}

int AccessDeniedErrorCode() {
  return EACCES;
}
int DirectoryErrorCode() {
  return EISDIR;
}

} // namespace rtl
