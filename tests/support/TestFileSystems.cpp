#include "support/TestFileSystems.h"

#include <algorithm>

namespace testing_support {

using rtl::CreateMode;
using rtl::FileHandle;

FileHandle ForwardingFileSystem::Create(const std::string& name, CreateMode mode) {
  return inner_.Create(name, mode);
}
FileHandle ForwardingFileSystem::OpenRead(const std::string& name) {
  return inner_.OpenRead(name);
}
FileHandle ForwardingFileSystem::OpenWrite(const std::string& name) {
  return inner_.OpenWrite(name);
}
int ForwardingFileSystem::Read(FileHandle file, void* buffer, int count) {
  return inner_.Read(file, buffer, count);
}
int ForwardingFileSystem::Write(FileHandle file, const void* buffer, int count) {
  return inner_.Write(file, buffer, count);
}
bool ForwardingFileSystem::SetEnd(FileHandle file) {
  return inner_.SetEnd(file);
}
bool ForwardingFileSystem::Flush(FileHandle file) {
  return inner_.Flush(file);
}
bool ForwardingFileSystem::Close(FileHandle file) {
  return inner_.Close(file);
}
bool ForwardingFileSystem::Replace(const std::string& from, const std::string& to) {
  return inner_.Replace(from, to);
}
bool ForwardingFileSystem::Delete(const std::string& name) {
  return inner_.Delete(name);
}
bool ForwardingFileSystem::FlushVolume(const std::string& folder) {
  return inner_.FlushVolume(folder);
}
rtl::FileAttributes ForwardingFileSystem::Attributes(const std::string& name) {
  return inner_.Attributes(name);
}
bool ForwardingFileSystem::ReadableFolder(const std::string& name) {
  return inner_.ReadableFolder(name);
}

std::vector<std::string> ForwardingFileSystem::RegularFiles(const std::string& folder) {
  return inner_.RegularFiles(folder);
}
int ForwardingFileSystem::LastError() {
  return inner_.LastError();
}
void ForwardingFileSystem::Wait(std::chrono::milliseconds time) {
  waited += time;
}

int CountingFileSystem::Read(FileHandle file, void* buffer, int count) {
  const int done = ForwardingFileSystem::Read(file, buffer, count);
  if (done > 0)
    bytesRead += static_cast<std::uint64_t>(done);
  return done;
}

bool FaultyFileSystem::Fails(FaultPoint point) {
  ++calls_[point];
  const auto fault = std::find_if(faults_.begin(), faults_.end(), [&](const Fault& each) {
    return each.point == point && each.times != 0;
  });
  if (fault == faults_.end()) {
    failure_.reset();
    return false;
  }
  if (fault->times > 0)
    --fault->times;
  failure_ = fault->code;
  return true;
}

int FaultyFileSystem::Calls(FaultPoint point) const {
  const auto found = calls_.find(point);
  return found == calls_.end() ? 0 : found->second;
}

FileHandle FaultyFileSystem::Create(const std::string& name, CreateMode mode) {
  return Fails(FaultPoint::Create) ? rtl::kInvalidFileHandle
                                   : ForwardingFileSystem::Create(name, mode);
}
FileHandle FaultyFileSystem::OpenRead(const std::string& name) {
  return Fails(FaultPoint::OpenRead) ? rtl::kInvalidFileHandle
                                     : ForwardingFileSystem::OpenRead(name);
}
FileHandle FaultyFileSystem::OpenWrite(const std::string& name) {
  return Fails(FaultPoint::OpenWrite) ? rtl::kInvalidFileHandle
                                      : ForwardingFileSystem::OpenWrite(name);
}
int FaultyFileSystem::Read(FileHandle file, void* buffer, int count) {
  return Fails(FaultPoint::Read) ? -1 : ForwardingFileSystem::Read(file, buffer, count);
}
int FaultyFileSystem::Write(FileHandle file, const void* buffer, int count) {
  return Fails(FaultPoint::Write) ? -1 : ForwardingFileSystem::Write(file, buffer, count);
}
bool FaultyFileSystem::SetEnd(FileHandle file) {
  return !Fails(FaultPoint::SetEnd) && ForwardingFileSystem::SetEnd(file);
}
bool FaultyFileSystem::Flush(FileHandle file) {
  return !Fails(FaultPoint::Flush) && ForwardingFileSystem::Flush(file);
}
bool FaultyFileSystem::Close(FileHandle file) {
  const bool closed = ForwardingFileSystem::Close(file);
  return !Fails(FaultPoint::Close) && closed;
}
bool FaultyFileSystem::Replace(const std::string& from, const std::string& to) {
  return !Fails(FaultPoint::Replace) && ForwardingFileSystem::Replace(from, to);
}
bool FaultyFileSystem::Delete(const std::string& name) {
  return !Fails(FaultPoint::Delete) && ForwardingFileSystem::Delete(name);
}
bool FaultyFileSystem::FlushVolume(const std::string& folder) {
  return !Fails(FaultPoint::FlushVolume) && ForwardingFileSystem::FlushVolume(folder);
}
rtl::FileAttributes FaultyFileSystem::Attributes(const std::string& name) {
  failure_.reset();
  return ForwardingFileSystem::Attributes(name);
}
bool FaultyFileSystem::ReadableFolder(const std::string& name) {
  failure_.reset();
  return ForwardingFileSystem::ReadableFolder(name);
}
int FaultyFileSystem::LastError() {
  return failure_ ? *failure_ : ForwardingFileSystem::LastError();
}

int ShortWriteFileSystem::Write(FileHandle file, const void* buffer, int count) {
  ++writes;
  const auto taken = std::min({static_cast<std::size_t>(count), bytesPerWrite_, room_});
  full_ = count > 0 && taken == 0;
  if (full_)
    return -1;
  room_ -= taken;
  return ForwardingFileSystem::Write(file, buffer, static_cast<int>(taken));
}

int ShortWriteFileSystem::LastError() {
  return full_ ? kNoSpaceError : ForwardingFileSystem::LastError();
}

} // namespace testing_support
