#include <windows.h>

#include "rtl/DateTime.h"

namespace rtl {

// GetLocalTime, not the C runtime's localtime: it follows the system's time zone settings
// and ignores a TZ variable inherited from elsewhere.
TDateTime LocalClock() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  return {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
}

} // namespace rtl
