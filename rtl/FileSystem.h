#pragma once
#include <cstdint>
#include <string>

namespace rtl {

using FileHandle = std::intptr_t;
inline constexpr FileHandle kInvalidFileHandle = -1;

enum class CreateMode {
  Truncate,  // create, or empty an existing file
  Exclusive, // create only if no entry of that name exists
};

struct FileAttributes {
  bool exists = false;
  bool directory = false;
  bool readOnly = false;
};

// The file operations the program needs, behind one interface so that tests can count, fail
// or redirect them. Failing calls leave their reason in LastError().
class FileSystem {
public:
  virtual ~FileSystem() = default;

  virtual FileHandle Create(const std::string& name, CreateMode mode) = 0;
  // Opens for reading and lets others read too, but not write meanwhile.
  virtual FileHandle OpenRead(const std::string& name) = 0;
  virtual int Read(FileHandle file, void* buffer, int count) = 0; // bytes read, -1 on error
  virtual int Write(FileHandle file, const void* buffer, int count) = 0;
  virtual bool Flush(FileHandle file) = 0; // to the device, not just the system's cache
  virtual bool Close(FileHandle file) = 0;
  // Puts `from` in place of `to` in one step, replacing an existing file.
  virtual bool Replace(const std::string& from, const std::string& to) = 0;
  virtual bool Delete(const std::string& name) = 0;
  virtual FileAttributes Attributes(const std::string& name) = 0;
  virtual int LastError() = 0;
};

// The operating system's files.
FileSystem& OsFileSystem();

// What the program's file operations go through: the operating system's files, unless a test
// has put another file system in place.
FileSystem& CurrentFileSystem();

// Test seam: routes the program's file operations to `fileSystem` while it lives.
class ScopedFileSystem {
public:
  explicit ScopedFileSystem(FileSystem& fileSystem);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
  FileSystem* previous_;
};

// Error codes the program itself reports for a target it refuses to replace.
int AccessDeniedError();
int IsDirectoryError();

} // namespace rtl
