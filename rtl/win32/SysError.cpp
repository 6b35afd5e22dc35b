#include <windows.h>

#include <utility>

#include "rtl/Format.h"
#include "rtl/SysError.h"

namespace rtl {

int GetLastOSError() {
  return static_cast<int>(::GetLastError());
}

std::string SysErrorMessage(int code) {
  char* buffer = nullptr;
  const DWORD length = ::FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string text(buffer ? buffer : "", length);
  ::LocalFree(buffer);
  return TrimRight(std::move(text));
}

} // namespace rtl
