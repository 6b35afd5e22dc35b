#include "rtl/win32/SystemLibrary.h"

#include <string>

namespace rtl {

namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

// Looked up, not imported: Windows 7 without KB2533623 has no such function, and the loader
// would refuse the program there. The same update brought the LOAD_LIBRARY_SEARCH flags.
SetDefaultDllDirectoriesFunction FindSetDefaultDllDirectories() {
  const HMODULE kernel32 = ::GetModuleHandleW(L"kernel32.dll");
  if (!kernel32)
    return nullptr;
  return reinterpret_cast<SetDefaultDllDirectoriesFunction>(
      reinterpret_cast<void*>(::GetProcAddress(kernel32, "SetDefaultDllDirectories")));
}

std::wstring SystemFolder() {
  const UINT needed = ::GetSystemDirectoryW(nullptr, 0);
  if (needed == 0)
    return {};
  std::wstring folder(needed, L'\0');
  const UINT length = ::GetSystemDirectoryW(folder.data(), needed);
  if (length == 0 || length >= needed)
    return {};
  folder.resize(length);
  return folder;
}

} // namespace

SystemFolderSearch SupportedSystemFolderSearch() {
  return FindSetDefaultDllDirectories() ? SystemFolderSearch::Flag : SystemFolderSearch::FullPath;
}

HMODULE LoadSystemLibrary(const wchar_t* name, SystemFolderSearch search) {
  if (search == SystemFolderSearch::Flag)
    return ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  const std::wstring folder = SystemFolder();
  if (folder.empty())
    return nullptr;
  // With a full path the library itself can come from nowhere else; the altered search looks
  // for its dependencies in its own folder before the program's.
  const std::wstring path = folder + L'\\' + name;
  return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void SearchSystemFolderOnly() {
  if (const auto setDefaultDllDirectories = FindSetDefaultDllDirectories())
    setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace rtl
