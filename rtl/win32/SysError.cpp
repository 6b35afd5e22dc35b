#include <windows.h>

#include <utility>

#include "rtl/Format.h"
#include "rtl/SysError.h"
#include "rtl/win32/WideText.h"

namespace rtl {

int GetLastOSError() {
  return static_cast<int>(::GetLastError());
}

std::string SysErrorMessage(int code) {
  // The W text, so that the program's own narrow encoding, not the ANSI code page, decides
  // the bytes.
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = Narrowed(std::wstring_view(buffer ? buffer : L"", buffer ? length : 0));
  ::LocalFree(buffer);
  return TrimRight(std::move(text));
}

} // namespace rtl
