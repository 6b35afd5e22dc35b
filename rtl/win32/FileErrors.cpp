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

} // namespace rtl
