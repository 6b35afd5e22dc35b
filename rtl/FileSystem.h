#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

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
  // Opens a regular file for reading and lets others read too, but not write meanwhile.
  // Anything else of that name (a directory, a pipe, a device) fails at once.
  virtual FileHandle OpenRead(const std::string& name) = 0;
  // Opens an existing regular file for writing from its start, shared with no one. Creates
  // nothing and changes no byte by itself; anything but a regular file fails at once, and so
  // does a file that is not only this folder's: a symbolic link (or other reparse point) to a
  // file elsewhere, or a file with more than one name (a hard link), whose other names would
  // change with it.
  virtual FileHandle OpenWrite(const std::string& name) = 0;
  virtual int Read(FileHandle file, void* buffer, int count) = 0; // bytes read, -1 on error
  virtual int Write(FileHandle file, const void* buffer, int count) = 0;
  // Ends the file where the last write ended, dropping whatever followed.
  virtual bool SetEnd(FileHandle file) = 0;
  virtual bool Flush(FileHandle file) = 0; // to the device, not just the system's cache
  virtual bool Close(FileHandle file) = 0;
  // Puts `from` in place of `to` in one step, replacing an existing file.
  virtual bool Replace(const std::string& from, const std::string& to) = 0;
  virtual bool Delete(const std::string& name) = 0;
  // Puts all that has been written to the file system holding `folder` onto its device: the
  // files' data, their entries in the folders and the file system's own tables. Flush and
  // Replace alone do not on every system: see the implementations.
  virtual bool FlushVolume(const std::string& folder) = 0;
  virtual FileAttributes Attributes(const std::string& name) = 0;
  // True for a folder whose entries can be read; the empty name is the working folder.
  virtual bool ReadableFolder(const std::string& name) = 0;
  // The names of the regular files in `folder` (no link, no folder, no device), in the
  // system's order; none where it cannot be read.
  virtual std::vector<std::string> RegularFiles(const std::string& folder) = 0;
  virtual int LastError() = 0;
  // Lets time pass before a call is tried again; file systems of tests let none pass.
  virtual void Wait(std::chrono::milliseconds time) = 0;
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

} // namespace rtl
