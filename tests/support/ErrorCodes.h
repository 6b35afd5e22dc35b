#pragma once
// System error codes that test file systems give, one of each kind the program tells apart.
#ifdef _WIN32
#include <winerror.h>
#else
#include <cerrno>
#endif

namespace testing_support {

#ifdef _WIN32
inline constexpr int kIoError = ERROR_IO_DEVICE;
inline constexpr int kNoSpaceError = ERROR_DISK_FULL;
inline constexpr int kQuotaError = ERROR_HANDLE_DISK_FULL;
inline constexpr int kNameTakenError = ERROR_FILE_EXISTS;
inline constexpr int kSharingError = ERROR_SHARING_VIOLATION;
inline constexpr int kNoFolderError = ERROR_PATH_NOT_FOUND;
inline constexpr int kNoEntryError = ERROR_FILE_NOT_FOUND;
#else
inline constexpr int kIoError = EIO;
inline constexpr int kNoSpaceError = ENOSPC;
inline constexpr int kQuotaError = EDQUOT;
inline constexpr int kNameTakenError = EEXIST;
inline constexpr int kSharingError = EBUSY;
inline constexpr int kNoFolderError = ENOENT;
inline constexpr int kNoEntryError = ENOENT;
#endif

} // namespace testing_support
