#include "rtl/File.h"

#include <climits>
#include <utility>

namespace rtl {

FileHandle FileCreate(const std::string& name, CreateMode mode) {
  return CurrentFileSystem().Create(name, mode);
}

FileHandle FileOpenRead(const std::string& name) { return CurrentFileSystem().OpenRead(name); }

int FileRead(FileHandle file, void* buffer, int count) {
  return CurrentFileSystem().Read(file, buffer, count);
}

int FileWrite(FileHandle file, const void* buffer, int count) {
  return CurrentFileSystem().Write(file, buffer, count);
}

bool FileFlush(FileHandle file) { return CurrentFileSystem().Flush(file); }

bool FileClose(FileHandle file) { return CurrentFileSystem().Close(file); }

bool FileExists(const std::string& name) {
  const auto attributes = CurrentFileSystem().Attributes(name);
  return attributes.exists && !attributes.directory;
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
  // The program's texts are a few hundred bytes: one write carries them whole.
  if (text.size() > static_cast<std::size_t>(INT_MAX))
    return false;
  const int count = static_cast<int>(text.size());
  return FileWrite(handle_, text.data(), count) == count;
}

bool File::Close() {
  if (!IsOpen())
    return false;
  return FileClose(std::exchange(handle_, kInvalidFileHandle));
}

} // namespace rtl
