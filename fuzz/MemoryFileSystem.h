#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "rtl/FileSystem.h"

namespace fuzz {

// One entry of one name, held in memory, so that a fuzz run touches no disk. Reads may come
// back short, as a system's may; everything that would change a file fails and is counted.
class MemoryFileSystem final : public rtl::FileSystem {
public:
  enum class Entry { Missing, Directory, Unopenable, File };

  // `seed` 0 makes every read as long as it may be; any other seed makes reads of random length.
  MemoryFileSystem(std::string name, Entry entry, std::string_view bytes, std::uint32_t seed);

  rtl::FileHandle Create(const std::string& name, rtl::CreateMode mode) override;
  rtl::FileHandle OpenRead(const std::string& name) override;
  rtl::FileHandle OpenWrite(const std::string& name) override;
  int Read(rtl::FileHandle file, void* buffer, int count) override;
  int Write(rtl::FileHandle file, const void* buffer, int count) override;
  bool SetEnd(rtl::FileHandle file) override;
  bool Flush(rtl::FileHandle file) override;
  bool Close(rtl::FileHandle file) override;
  bool Replace(const std::string& from, const std::string& to) override;
  bool Delete(const std::string& name) override;
  bool FlushVolume(const std::string& folder) override;
  rtl::FileAttributes Attributes(const std::string& name) override;
  // The one file lives in the working folder, which is always there.
  bool ReadableFolder(const std::string&) override { return true; }
  std::vector<std::string> RegularFiles(const std::string&) override { return {}; }
  int LastError() override { return lastError_; }
  // A read-only memory has nothing to wait for.
  void Wait(std::chrono::milliseconds) override {}

  int OpenFiles() const { return openFiles_; }
  // How far into the file the last reader got.
  std::size_t BytesRead() const { return position_; }
  int Changes() const { return changes_; }

private:
  static constexpr rtl::FileHandle kHandle = 7;

  bool Fail(int error);

  std::string name_;
  Entry entry_;
  std::string_view bytes_;
  std::uint32_t seed_;
  std::minstd_rand random_;
  std::size_t position_ = 0;
  int openFiles_ = 0;
  int changes_ = 0;
  int lastError_ = 0;
};

} // namespace fuzz
