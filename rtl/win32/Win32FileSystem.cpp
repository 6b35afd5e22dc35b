#include <windows.h>

#include <utility>

#include "rtl/FileSystem.h"
#include "rtl/Format.h"
#include "rtl/SysError.h"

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
  if (handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    ::SetLastError(ERROR_ACCESS_DENIED);
    return kInvalidFileHandle;
  }
  return Opened(handle);
}

// The program's texts and file names are 8-bit ANSI, so the ANSI calls take them as they are.
class Win32FileSystem final : public FileSystem {
public:
  FileHandle Create(const std::string& name, CreateMode mode) override {
    const DWORD disposition = mode == CreateMode::Exclusive ? CREATE_NEW : CREATE_ALWAYS;
    return Opened(::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  FileHandle OpenRead(const std::string& name) override {
    return OnDisk(::CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  }

  FileHandle OpenWrite(const std::string& name) override {
    return OnDisk(::CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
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
    return ::MoveFileExA(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }

  bool Delete(const std::string& name) override { return ::DeleteFileA(name.c_str()) != 0; }

  FileAttributes Attributes(const std::string& name) override {
    const DWORD attributes = ::GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
      return {};
    return {true, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
            (attributes & FILE_ATTRIBUTE_READONLY) != 0};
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
