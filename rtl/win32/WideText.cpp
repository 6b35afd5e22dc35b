#include "rtl/win32/WideText.h"

#include <windows.h>

#include <climits>

#include "rtl/NarrowEncoding.h"

namespace rtl {

namespace {

UINT CodePage() {
  return CurrentNarrowEncoding() == NarrowEncoding::Utf8 ? CP_UTF8 : CP_ACP;
}

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

// "C:\..." or "\\server\share\...": a path that does not depend on the working folder.
bool IsAbsolute(std::wstring_view path) {
  if (path.size() >= 3 && path[1] == L':' && IsSeparator(path[2]))
    return true;
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// "\\?\..." and "\\.\...": already in the system's own form.
bool IsDevicePath(std::wstring_view path) {
  return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
         (path[2] == L'?' || path[2] == L'.') && IsSeparator(path[3]);
}

} // namespace

std::wstring Widened(std::string_view text) {
  if (text.empty() || text.size() > INT_MAX)
    return {};
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(CodePage(), 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CodePage(), 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Narrowed(std::wstring_view text) {
  if (text.empty() || text.size() > INT_MAX)
    return {};
  const int size = static_cast<int>(text.size());
  // Without the flag a code page would give a look-alike, "L" for "Ł": another name.
  const DWORD flags = CodePage() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int length =
      ::WideCharToMultiByte(CodePage(), flags, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CodePage(), flags, text.data(), size, narrow.data(), length, nullptr,
                        nullptr);
  return narrow;
}

std::wstring SystemPath(const std::string& name) {
  std::wstring path = Widened(name);
  if (path.size() < MAX_PATH || !IsAbsolute(path) || IsDevicePath(path))
    return path;
  // The "\\?\" form is taken as it stands, so the system's own reading of the path comes
  // first; GetFullPathNameW has no length limit of its own.
  const DWORD needed = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0)
    return path;
  std::wstring full(needed, L'\0');
  const DWORD length = ::GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed)
    return path;
  full.resize(length);
  if (IsSeparator(full[0]) && IsSeparator(full[1]))
    return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

} // namespace rtl
