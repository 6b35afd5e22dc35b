#include "rtl/File.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "rtl/Exception.h"
#include "rtl/Format.h"

namespace rtl {

FileHandle FileCreate(const std::string& name, CreateMode mode) {
  return CurrentFileSystem().Create(name, mode);
}

FileHandle FileOpenRead(const std::string& name) {
  return CurrentFileSystem().OpenRead(name);
}

FileHandle FileOpenWrite(const std::string& name) {
  return CurrentFileSystem().OpenWrite(name);
}

int FileRead(FileHandle file, void* buffer, int count) {
  return CurrentFileSystem().Read(file, buffer, count);
}

int FileWrite(FileHandle file, const void* buffer, int count) {
  return CurrentFileSystem().Write(file, buffer, count);
}

bool FileSetEnd(FileHandle file) {
  return CurrentFileSystem().SetEnd(file);
}

bool FileFlush(FileHandle file) {
  return CurrentFileSystem().Flush(file);
}

bool FileClose(FileHandle file) {
  return CurrentFileSystem().Close(file);
}

bool FileExists(const std::string& name) {
  const auto attributes = CurrentFileSystem().Attributes(name);
  return attributes.exists && !attributes.directory;
}

bool FolderReadable(const std::string& name) {
  return CurrentFileSystem().ReadableFolder(name);
}

File::~File() {
  if (IsOpen())
    FileClose(handle_);
}

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, kInvalidFileHandle)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (IsOpen())
      FileClose(handle_);
    handle_ = std::exchange(other.handle_, kInvalidFileHandle);
  }
  return *this;
}

bool File::WriteAll(std::string_view text) {
  // A system may take part of a write, on a nearly full disk for one; the write of the rest
  // then either gets further or fails with the reason. A write that takes nothing and reports
  // nothing would never end, so it fails too.
  while (!text.empty()) {
    const int count = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    const int written = FileWrite(handle_, text.data(), count);
    if (written <= 0 || written > count)
      return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool File::Close() {
  if (!IsOpen())
    return false;
  return FileClose(std::exchange(handle_, kInvalidFileHandle));
}

File OpenForReading(const std::string& name) {
  File file(FileOpenRead(name));
  if (!file.IsOpen())
    throw OpenError(name);
  return file;
}

EFOpenError OpenError(const std::string& name) {
  return EFOpenError(FormatText("Cannot open file %s", name));
}

// The message joins what failed and why as a system error's does.
EFOpenError OpenError(const std::string& name, int code) {
  return EFOpenError(EOSError(FormatText("Cannot open file %s", name), code).Message());
}

EFOpenError OpenError(const std::string& name, std::string_view reason) {
  return EFOpenError(EOSError(FormatText("Cannot open file %s", name), reason).Message());
}

EReadError ReadError(const std::string& name, int code) {
  return EReadError(EOSError(FormatText("Cannot read file %s", name), code).Message());
}

std::size_t ReadPiece(const File& file, char* buffer, std::size_t count, const std::string& name) {
  const int read =
      FileRead(file.Handle(), buffer, static_cast<int>(std::min<std::size_t>(count, INT_MAX)));
  if (read < 0)
    throw EReadError(FormatText("Cannot read file %s", name));
  return static_cast<std::size_t>(read);
}

} // namespace rtl
