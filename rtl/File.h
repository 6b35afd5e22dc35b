#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "rtl/Exception.h"
#include "rtl/FileSystem.h"

namespace rtl {

// The classic file calls, on the current file system.
FileHandle FileCreate(const std::string& name, CreateMode mode = CreateMode::Truncate);
FileHandle FileOpenRead(const std::string& name);
FileHandle FileOpenWrite(const std::string& name);
int FileRead(FileHandle file, void* buffer, int count);
int FileWrite(FileHandle file, const void* buffer, int count);
bool FileSetEnd(FileHandle file);
bool FileFlush(FileHandle file);
bool FileClose(FileHandle file);
// True for an existing entry that is not a directory.
bool FileExists(const std::string& name);
// True for a folder whose entries can be read, else false with the reason in LastError(): no
// such entry, not a folder, or no right to read it. The empty name is the working folder.
bool FolderReadable(const std::string& name);

// Owns an open file handle and closes it when it goes out of scope.
class File {
public:
  File() = default;
  explicit File(FileHandle handle) : handle_(handle) {}
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool IsOpen() const { return handle_ != kInvalidFileHandle; }
  FileHandle Handle() const { return handle_; }

  // Writes all of `text`, in as many writes as the system needs; false as soon as one fails,
  // with the system's reason for it still in LastError().
  bool WriteAll(std::string_view text);
  // Closes now, so that a failing close can be seen; false on failure.
  bool Close();

private:
  FileHandle handle_ = kInvalidFileHandle;
};

// The readers' opening and reading of a file, with their errors: EFOpenError "Cannot open file
// <name>" when it cannot be opened, EReadError "Cannot read file <name>" when a read fails.
File OpenForReading(const std::string& name);
// The error of a reader that could not open `name`, for readers that open files their own way.
EFOpenError OpenError(const std::string& name);
// The same with why, as the write errors say it: "Cannot open file <name>. <reason>", the
// reason being the system's text for `code` or the one given (a browser's).
EFOpenError OpenError(const std::string& name, int code);
EFOpenError OpenError(const std::string& name, std::string_view reason);
// "Cannot read file <name>. <reason>", for readers that read files their own way.
EReadError ReadError(const std::string& name, int code);
// Up to `count` bytes of the file; 0 at its end.
std::size_t ReadPiece(const File& file, char* buffer, std::size_t count, const std::string& name);

} // namespace rtl
