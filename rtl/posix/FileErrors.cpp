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

FileErrorKind FileErrorKindOf(int code) {
  switch (code) {
  case ENOENT:
    return FileErrorKind::NotFound;
  case EACCES:
  case EPERM:
    return FileErrorKind::AccessDenied;
  case ENOTDIR:
    return FileErrorKind::NotFolder;
  case EISDIR:
    return FileErrorKind::IsFolder;
  case EROFS:
    return FileErrorKind::ReadOnly;
  case ENOSPC:
  case EDQUOT:
    return FileErrorKind::NoSpace;
  case EIO:
    return FileErrorKind::InputOutput;
  case EBUSY:
  case ETXTBSY:
    return FileErrorKind::Busy;
  case ENAMETOOLONG:
    return FileErrorKind::NameTooLong;
  default:
    return FileErrorKind::Other;
  }
}

} // namespace rtl
