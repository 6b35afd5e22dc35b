#include <windows.h>

#include "rtl/FileErrors.h"

namespace rtl {

// A create of a name whose file has been deleted while another program still holds it open
// fails with access denied until that program lets go.
bool IsNameTakenError(int code) {
  return code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS || code == ERROR_ACCESS_DENIED;
}

bool IsSharingError(int code) {
  return code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED;
}

bool IsNoSpaceError(int code) {
  return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
}

int AccessDeniedErrorCode() {
  return ERROR_ACCESS_DENIED;
}
int DirectoryErrorCode() {
  return ERROR_ACCESS_DENIED;
}

FileErrorKind FileErrorKindOf(int code) {
  switch (code) {
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
  case ERROR_BAD_NETPATH:
  case ERROR_INVALID_DRIVE:
  case ERROR_NOT_READY:
    return FileErrorKind::NotFound;
  case ERROR_ACCESS_DENIED:
    return FileErrorKind::AccessDenied;
  case ERROR_DIRECTORY:
    return FileErrorKind::NotFolder;
  case ERROR_WRITE_PROTECT:
    return FileErrorKind::ReadOnly;
  case ERROR_DISK_FULL:
  case ERROR_HANDLE_DISK_FULL:
    return FileErrorKind::NoSpace;
  case ERROR_CRC:
  case ERROR_GEN_FAILURE:
  case ERROR_IO_DEVICE:
    return FileErrorKind::InputOutput;
  case ERROR_SHARING_VIOLATION:
  case ERROR_LOCK_VIOLATION:
    return FileErrorKind::Busy;
  case ERROR_FILENAME_EXCED_RANGE:
    return FileErrorKind::NameTooLong;
  default:
    return FileErrorKind::Other;
  }
}

} // namespace rtl
