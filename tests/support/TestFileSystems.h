#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rtl/FileSystem.h"
#include "support/ErrorCodes.h"

namespace testing_support {

// Passes every call on to another file system; tests override what they watch or break. Waits
// pass no time, they are only added up.
class ForwardingFileSystem : public rtl::FileSystem {
public:
  explicit ForwardingFileSystem(rtl::FileSystem& inner = rtl::OsFileSystem()) : inner_(inner) {}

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
  bool ReadableFolder(const std::string& name) override;
  std::vector<std::string> RegularFiles(const std::string& folder) override;
  int LastError() override;
  void Wait(std::chrono::milliseconds time) override;

  std::chrono::milliseconds waited{0};

protected:
  rtl::FileSystem& inner_;
};

// Counts the bytes read.
class CountingFileSystem final : public ForwardingFileSystem {
public:
  int Read(rtl::FileHandle file, void* buffer, int count) override;
  std::uint64_t bytesRead = 0;
};

// The calls of writing and reading a file that a test can make fail.
enum class FaultPoint {
  None,
  Create,
  OpenRead,
  OpenWrite,
  Read,
  Write,
  SetEnd,
  Flush,
  Close,
  Replace,
  Delete,
  FlushVolume
};

inline constexpr int kEveryTime = -1;

// The calls at `point` fail with `code`: the first `times` of them that reach it.
struct Fault {
  FaultPoint point = FaultPoint::None;
  int code = kIoError;
  int times = kEveryTime;
};

// Fails the calls its faults name, each fault in turn until its times are used up; the real
// call is still made where skipping it would leak (a failing close still closes). LastError
// is the code of the last call, as a system's is: a failure's own until a passed-on call.
class FaultyFileSystem final : public ForwardingFileSystem {
public:
  explicit FaultyFileSystem(FaultPoint point) : FaultyFileSystem(std::vector{Fault{point}}) {}
  explicit FaultyFileSystem(std::vector<Fault> faults) : faults_(std::move(faults)) {}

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
  bool ReadableFolder(const std::string& name) override;
  int LastError() override;

  // How many calls reached `point`, failed or not.
  int Calls(FaultPoint point) const;

private:
  bool Fails(FaultPoint point);
  std::vector<Fault> faults_;
  std::map<FaultPoint, int> calls_;
  std::optional<int> failure_;
};

// A disk that takes at most `bytesPerWrite` bytes in one write and has room for `room` bytes
// more in all; once that is used up a write fails with kNoSpaceError.
class ShortWriteFileSystem final : public ForwardingFileSystem {
public:
  explicit ShortWriteFileSystem(std::size_t bytesPerWrite,
                                std::size_t room = std::numeric_limits<std::size_t>::max())
      : bytesPerWrite_(bytesPerWrite), room_(room) {}

  int Write(rtl::FileHandle file, const void* buffer, int count) override;
  int LastError() override;

  int writes = 0;

private:
  std::size_t bytesPerWrite_;
  std::size_t room_;
  bool full_ = false;
};

} // namespace testing_support
