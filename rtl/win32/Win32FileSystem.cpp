#include <windows.h>

#include <string>
#include <vector>

#include "rtl/FileSystem.h"
#include "rtl/SysError.h"
#include "rtl/win32/OwnedHandle.h"
#include "rtl/win32/WideText.h"

namespace rtl {

namespace {

HANDLE Native(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

FileHandle Opened(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE ? kInvalidFileHandle : reinterpret_cast<FileHandle>(handle);
}

// Keeps the handle only for a file on a disk: a device or a pipe of that name (NUL, COM1, a
// FIFO under wine) gives bytes that are no file's, or none until a partner comes.
FileHandle OnDisk(HANDLE handle) {
  OwnedHandle file(handle);
  if (file && ::GetFileType(file.Get()) != FILE_TYPE_DISK) {
    ::SetLastError(ERROR_ACCESS_DENIED);
    return kInvalidFileHandle;
  }
  return Opened(file ? file.Release() : INVALID_HANDLE_VALUE);
}

// Keeps the handle only for a file that is its folder's own: not a reparse point (a symbolic
// link, a junction), and with no other name (a hard link).
FileHandle OnlyThisName(FileHandle file) {
  OwnedHandle handle(Native(file));
  if (!handle)
    return kInvalidFileHandle;
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handle.Get(), &information))
    return kInvalidFileHandle;
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    ::SetLastError(ERROR_CANT_ACCESS_FILE);
    return kInvalidFileHandle;
  }
  if (information.nNumberOfLinks != 1) {
    ::SetLastError(ERROR_TOO_MANY_LINKS);
    return kInvalidFileHandle;
  }
  return Opened(handle.Release());
}

// A search of a folder's entries, which FindClose ends rather than CloseHandle.
struct FolderSearch {
  explicit FolderSearch(HANDLE found) : handle(found) {}
  FolderSearch(const FolderSearch&) = delete;
  FolderSearch& operator=(const FolderSearch&) = delete;
  ~FolderSearch() {
    if (handle != INVALID_HANDLE_VALUE)
      ::FindClose(handle);
  }
  HANDLE handle;
};

// Names reach the system through the W functions, converted from the program's narrow
// encoding: the A functions would map a name through the ANSI code page, where a letter it
// lacks becomes "?" or, worse, a look-alike that names another file.
class Win32FileSystem final : public FileSystem {
public:
  FileHandle Create(const std::string& name, CreateMode mode) override {
    const DWORD disposition = mode == CreateMode::Exclusive ? CREATE_NEW : CREATE_ALWAYS;
    return Opened(::CreateFileW(SystemPath(name).c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  FileHandle OpenRead(const std::string& name) override {
    return OnDisk(::CreateFileW(SystemPath(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  // The reparse point itself is opened, not what it leads to, so that a link to a file elsewhere
  // is seen as one and refused.
  FileHandle OpenWrite(const std::string& name) override {
    return OnlyThisName(
        OnDisk(::CreateFileW(SystemPath(name).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
  }

  int Read(FileHandle file, void* buffer, int count) override {
    DWORD done = 0;
    if (!::ReadFile(Native(file), buffer, static_cast<DWORD>(count), &done, nullptr))
      return -1;
    return static_cast<int>(done);
  }

  int Write(FileHandle file, const void* buffer, int count) override {
    DWORD done = 0;
    if (!::WriteFile(Native(file), buffer, static_cast<DWORD>(count), &done, nullptr))
      return -1;
    return static_cast<int>(done);
  }

  bool SetEnd(FileHandle file) override { return ::SetEndOfFile(Native(file)) != 0; }

  bool Flush(FileHandle file) override { return ::FlushFileBuffers(Native(file)) != 0; }

  bool Close(FileHandle file) override { return ::CloseHandle(Native(file)) != 0; }

  bool Replace(const std::string& from, const std::string& to) override {
    return ::MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  // Nothing is left to do once the files are in place: each was flushed with FlushFileBuffers
  // before its replace, and MoveFileExW with MOVEFILE_WRITE_THROUGH returns only when the
  // rename is on the disk.
  bool FlushVolume(const std::string&) override { return true; }

  bool Delete(const std::string& name) override {
    return ::DeleteFileW(SystemPath(name).c_str()) != 0;
  }

  FileAttributes Attributes(const std::string& name) override {
    const DWORD attributes = ::GetFileAttributesW(SystemPath(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
      return {};
    return {true, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
            (attributes & FILE_ATTRIBUTE_READONLY) != 0};
  }

  bool ReadableFolder(const std::string& name) override {
    const std::wstring path = SystemPath(name.empty() ? std::string(".") : name);
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
      return false;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      ::SetLastError(ERROR_DIRECTORY);
      return false;
    }
    // A folder is opened as such only with the backup flag; listing its entries is reading it.
    const OwnedHandle folder(::CreateFileW(
        path.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return static_cast<bool>(folder);
  }

  std::vector<std::string> RegularFiles(const std::string& folder) override {
    std::vector<std::string> names;
    std::string pattern = folder.empty() ? std::string(".") : folder;
    if (pattern.back() != '\\' && pattern.back() != '/')
      pattern += '\\';
    WIN32_FIND_DATAW entry{};
    const FolderSearch search(::FindFirstFileExW(SystemPath(pattern + "*").c_str(), FindExInfoBasic,
                                                 &entry, FindExSearchNameMatch, nullptr, 0));
    if (search.handle == INVALID_HANDLE_VALUE)
      return names;
    do {
      if ((entry.dwFileAttributes &
           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0)
        names.push_back(Narrowed(entry.cFileName));
    } while (::FindNextFileW(search.handle, &entry));
    return names;
  }

  int LastError() override { return GetLastOSError(); }

  void Wait(std::chrono::milliseconds time) override { ::Sleep(static_cast<DWORD>(time.count())); }
};

} // namespace

FileSystem& OsFileSystem() {
  static Win32FileSystem fileSystem;
  return fileSystem;
}

} // namespace rtl
