#pragma once
#include <cstdint>
#include <string>

#include "rtl/FileSystem.h"

namespace testing_support {

// Passes every call on to another file system; tests override what they watch or break.
class ForwardingFileSystem : public rtl::FileSystem {
public:
  explicit ForwardingFileSystem(rtl::FileSystem& inner = rtl::OsFileSystem()) : inner_(inner) {}

  rtl::FileHandle Create(const std::string& name, rtl::CreateMode mode) override;
  rtl::FileHandle OpenRead(const std::string& name) override;
  int Read(rtl::FileHandle file, void* buffer, int count) override;
  int Write(rtl::FileHandle file, const void* buffer, int count) override;
  bool Flush(rtl::FileHandle file) override;
  bool Close(rtl::FileHandle file) override;
  bool Replace(const std::string& from, const std::string& to) override;
  bool Delete(const std::string& name) override;
  rtl::FileAttributes Attributes(const std::string& name) override;
  int LastError() override;

protected:
  rtl::FileSystem& inner_;
};

// Counts the bytes read.
class CountingFileSystem final : public ForwardingFileSystem {
public:
  int Read(rtl::FileHandle file, void* buffer, int count) override;
  std::uint64_t bytesRead = 0;
};

// The failure points of writing and reading a file.
enum class FaultPoint { None, Create, OpenRead, Read, Write, Flush, Close, Replace };

// Fails the chosen call once it is reached, with a code of its own; the real call is still made
// where skipping it would leak (a failing close still closes).
class FaultyFileSystem final : public ForwardingFileSystem {
public:
  explicit FaultyFileSystem(FaultPoint fault) : fault_(fault) {}

  rtl::FileHandle Create(const std::string& name, rtl::CreateMode mode) override;
  rtl::FileHandle OpenRead(const std::string& name) override;
  int Read(rtl::FileHandle file, void* buffer, int count) override;
  int Write(rtl::FileHandle file, const void* buffer, int count) override;
  bool Flush(rtl::FileHandle file) override;
  bool Close(rtl::FileHandle file) override;
  bool Replace(const std::string& from, const std::string& to) override;
  int LastError() override;

private:
  bool Fails(FaultPoint point);
  FaultPoint fault_;
  bool failed_ = false;
};

} // namespace testing_support
