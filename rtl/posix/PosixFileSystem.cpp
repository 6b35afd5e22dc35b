#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "rtl/FileSystem.h"
#include "rtl/SysError.h"
#include "rtl/posix/Descriptor.h"

namespace rtl {

namespace {

int DescriptorOf(FileHandle file) {
  return static_cast<int>(file);
}

// Linux's FAT driver writes a renamed file's size and first cluster into its new folder entry
// only when the file's inode is written back, which neither the fsync before the rename nor an
// fsync of the folder does, and keeps its count of free clusters back until the whole file
// system is synced; its exFAT driver leaves the rename itself unwritten. A card reset after
// fsync and rename holds the new name with 0 bytes, or the temporary file still. syncfs writes
// all of it, for the one file system of the descriptor; other systems have only sync.
bool SyncFileSystemOf(int descriptor) {
#ifdef __linux__
  return ::syncfs(descriptor) == 0;
#else
  static_cast<void>(descriptor);
  ::sync();
  return true;
#endif
}

class PosixFileSystem final : public FileSystem {
public:
  FileHandle Create(const std::string& name, CreateMode mode) override {
    const int flags =
        O_WRONLY | O_CREAT | O_CLOEXEC | (mode == CreateMode::Exclusive ? O_EXCL : O_TRUNC);
    return Opened(::open(name.c_str(), flags, 0666));
  }

  FileHandle OpenRead(const std::string& name) override { return OpenRegular(name, O_RDONLY); }

  FileHandle OpenWrite(const std::string& name) override {
    return OpenRegular(name, O_WRONLY | O_NOFOLLOW);
  }

  int Read(FileHandle file, void* buffer, int count) override {
    return static_cast<int>(::read(DescriptorOf(file), buffer, static_cast<std::size_t>(count)));
  }

  int Write(FileHandle file, const void* buffer, int count) override {
    return static_cast<int>(::write(DescriptorOf(file), buffer, static_cast<std::size_t>(count)));
  }

  bool SetEnd(FileHandle file) override {
    const off_t end = ::lseek(DescriptorOf(file), 0, SEEK_CUR);
    return end >= 0 && ::ftruncate(DescriptorOf(file), end) == 0;
  }

  bool Flush(FileHandle file) override { return ::fsync(DescriptorOf(file)) == 0; }

  bool Close(FileHandle file) override { return ::close(DescriptorOf(file)) == 0; }

  bool Replace(const std::string& from, const std::string& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0;
  }

  bool Delete(const std::string& name) override { return ::unlink(name.c_str()) == 0; }

  bool FlushVolume(const std::string& folder) override {
    const Descriptor descriptor(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return descriptor && SyncFileSystemOf(descriptor.Get());
  }

  FileAttributes Attributes(const std::string& name) override {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
      return {};
    // The owner's write bit, not access(): root may write anything, the user's intent stands.
    return {true, S_ISDIR(status.st_mode), (status.st_mode & S_IWUSR) == 0};
  }

  bool ReadableFolder(const std::string& name) override {
    const Descriptor folder(
        ::open(name.empty() ? "." : name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    return static_cast<bool>(folder);
  }

  std::vector<std::string> RegularFiles(const std::string& folder) override {
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(
        ::opendir(folder.empty() ? "." : folder.c_str()), &::closedir);
    if (!entries)
      return names;
    while (const dirent* entry = ::readdir(entries.get())) {
      struct stat status {};
      const bool regular =
          entry->d_type == DT_REG ||
          (entry->d_type == DT_UNKNOWN &&
           ::fstatat(::dirfd(entries.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode));
      if (regular)
        names.emplace_back(entry->d_name);
    }
    return names;
  }

  int LastError() override { return GetLastOSError(); }

  void Wait(std::chrono::milliseconds time) override { std::this_thread::sleep_for(time); }

private:
  static FileHandle Opened(int descriptor) {
    return descriptor < 0 ? kInvalidFileHandle : static_cast<FileHandle>(descriptor);
  }

  // A FIFO or a device of that name would block the open until a partner comes, or give bytes
  // that are no file's: open without waiting, then keep only a regular file, and only then let
  // its reads and writes wait again. Opened with O_NOFOLLOW, a symbolic link fails (ELOOP) and
  // a file of more than one name is refused (EMLINK), checked on what was opened.
  static FileHandle OpenRegular(const std::string& name, int access) {
    Descriptor descriptor(::open(name.c_str(), access | O_CLOEXEC | O_NONBLOCK));
    if (!descriptor)
      return kInvalidFileHandle;
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0)
      return kInvalidFileHandle;
    if (!S_ISREG(status.st_mode)) {
      errno = S_ISDIR(status.st_mode) ? EISDIR : ENXIO;
      return kInvalidFileHandle;
    }
    if ((access & O_NOFOLLOW) != 0 && status.st_nlink != 1) {
      errno = EMLINK;
      return kInvalidFileHandle;
    }
    if (const int flags = ::fcntl(descriptor.Get(), F_GETFL);
        flags < 0 || ::fcntl(descriptor.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
      return kInvalidFileHandle;
    return static_cast<FileHandle>(descriptor.Release());
  }
};

} // namespace

FileSystem& OsFileSystem() {
  static PosixFileSystem fileSystem;
  return fileSystem;
}

} // namespace rtl
