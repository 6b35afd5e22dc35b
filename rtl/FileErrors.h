#pragma once

namespace rtl {

// What the program needs to know of a system error code (GetLastError on Windows, errno
// elsewhere); the codes differ between the systems.

// An exclusive create failed because the name is taken: an entry of that name exists or, on
// Windows, one is still being deleted (access denied).
bool IsNameTakenError(int code);

// Another program holds the file for a moment: on Windows a sharing violation or access
// denied, elsewhere busy.
bool IsSharingError(int code);

// The volume has no room left, or the user's quota of it is used up.
bool IsNoSpaceError(int code);

// The codes the program itself reports for a target it refuses to replace: access denied (a
// read-only file) and "is a directory".
int AccessDeniedErrorCode();
int DirectoryErrorCode();

// What kind of failure a code is, for a front-end that says it in words of its own.
enum class FileErrorKind {
  Other,
  NotFound,
  AccessDenied,
  NotFolder,
  IsFolder,
  ReadOnly,
  NoSpace,
  InputOutput,
  Busy,
  NameTooLong
};
FileErrorKind FileErrorKindOf(int code);

} // namespace rtl
