#include "MemoryFileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace fuzz {

MemoryFileSystem::MemoryFileSystem(std::string name, Entry entry, std::string_view bytes,
                                   std::uint32_t seed)
    : name_(std::move(name)), entry_(entry), bytes_(bytes), seed_(seed), random_(seed + 1) {}

bool MemoryFileSystem::Fail(int error) {
  lastError_ = error;
  return false;
}

rtl::FileHandle MemoryFileSystem::Create(const std::string&, rtl::CreateMode) {
  ++changes_;
  Fail(EROFS);
  return rtl::kInvalidFileHandle;
}

rtl::FileHandle MemoryFileSystem::OpenRead(const std::string& name) {
  if (name != name_ || entry_ == Entry::Missing) {
    Fail(ENOENT);
    return rtl::kInvalidFileHandle;
  }
  if (entry_ == Entry::Directory) {
    Fail(EISDIR);
    return rtl::kInvalidFileHandle;
  }
  // Held open for writing by another program.
  if (entry_ == Entry::Unopenable || openFiles_ > 0) {
    Fail(EBUSY);
    return rtl::kInvalidFileHandle;
  }
  ++openFiles_;
  position_ = 0;
  return kHandle;
}

rtl::FileHandle MemoryFileSystem::OpenWrite(const std::string&) {
  ++changes_;
  Fail(EROFS);
  return rtl::kInvalidFileHandle;
}

int MemoryFileSystem::Read(rtl::FileHandle file, void* buffer, int count) {
  if (file != kHandle || openFiles_ == 0 || count < 0) {
    Fail(EBADF);
    return -1;
  }
  auto size = std::min(static_cast<std::size_t>(count), bytes_.size() - position_);
  if (seed_ != 0 && size > 1)
    size = 1 + random_() % size;
  std::memcpy(buffer, bytes_.data() + position_, size);
  position_ += size;
  return static_cast<int>(size);
}

int MemoryFileSystem::Write(rtl::FileHandle, const void*, int) {
  ++changes_;
  Fail(EBADF);
  return -1;
}

bool MemoryFileSystem::SetEnd(rtl::FileHandle) {
  ++changes_;
  return Fail(EBADF);
}

bool MemoryFileSystem::Flush(rtl::FileHandle) {
  ++changes_;
  return Fail(EBADF);
}

bool MemoryFileSystem::Close(rtl::FileHandle file) {
  if (file != kHandle || openFiles_ == 0)
    return Fail(EBADF);
  --openFiles_;
  return true;
}

bool MemoryFileSystem::Replace(const std::string&, const std::string&) {
  ++changes_;
  return Fail(EROFS);
}

bool MemoryFileSystem::Delete(const std::string&) {
  ++changes_;
  return Fail(EROFS);
}

bool MemoryFileSystem::FlushVolume(const std::string&) {
  return true;
}

rtl::FileAttributes MemoryFileSystem::Attributes(const std::string& name) {
  if (name != name_ || entry_ == Entry::Missing)
    return {};
  return {true, entry_ == Entry::Directory, false};
}

} // namespace fuzz
