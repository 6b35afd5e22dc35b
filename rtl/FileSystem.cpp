#include "rtl/FileSystem.h"

namespace rtl {

namespace {
FileSystem* current = nullptr;
}

FileSystem& CurrentFileSystem() {
  return current ? *current : OsFileSystem();
}

ScopedFileSystem::ScopedFileSystem(FileSystem& fileSystem) : previous_(current) {
  current = &fileSystem;
}

ScopedFileSystem::~ScopedFileSystem() {
  current = previous_;
}

} // namespace rtl
