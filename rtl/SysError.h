#pragma once
#include <string>

namespace rtl {

// The calling thread's last system error code: GetLastError on Windows, errno elsewhere.
int GetLastOSError();

// The system's text for an error code, without trailing line breaks or blanks; empty if the
// system has none.
std::string SysErrorMessage(int code);

} // namespace rtl
