#include "support/TestFileSystems.h"

#include "rtl/FileSystem.h"

namespace testing_support {

using rtl::CreateMode;
using rtl::FileHandle;

FileHandle ForwardingFileSystem::Create(const std::string& name, CreateMode mode) {
  return inner_.Create(name, mode);
}
FileHandle ForwardingFileSystem::OpenRead(const std::string& name) {
  return inner_.OpenRead(name);
}
int ForwardingFileSystem::Read(FileHandle file, void* buffer, int count) {
  return inner_.Read(file, buffer, count);
}
int ForwardingFileSystem::Write(FileHandle file, const void* buffer, int count) {
  return inner_.Write(file, buffer, count);
}
bool ForwardingFileSystem::Flush(FileHandle file) { return inner_.Flush(file); }
bool ForwardingFileSystem::Close(FileHandle file) { return inner_.Close(file); }
bool ForwardingFileSystem::Replace(const std::string& from, const std::string& to) {
  return inner_.Replace(from, to);
}
bool ForwardingFileSystem::Delete(const std::string& name) { return inner_.Delete(name); }
rtl::FileAttributes ForwardingFileSystem::Attributes(const std::string& name) {
  return inner_.Attributes(name);
}
int ForwardingFileSystem::LastError() { return inner_.LastError(); }

int CountingFileSystem::Read(FileHandle file, void* buffer, int count) {
  const int done = ForwardingFileSystem::Read(file, buffer, count);
  if (done > 0)
    bytesRead += static_cast<std::uint64_t>(done);
  return done;
}

bool FaultyFileSystem::Fails(FaultPoint point) {
  if (point != fault_)
    return false;
  failed_ = true;
  return true;
}

FileHandle FaultyFileSystem::Create(const std::string& name, CreateMode mode) {
  return Fails(FaultPoint::Create) ? rtl::kInvalidFileHandle
                                   : ForwardingFileSystem::Create(name, mode);
}
FileHandle FaultyFileSystem::OpenRead(const std::string& name) {
  return Fails(FaultPoint::OpenRead) ? rtl::kInvalidFileHandle
                                     : ForwardingFileSystem::OpenRead(name);
}
int FaultyFileSystem::Read(FileHandle file, void* buffer, int count) {
  return Fails(FaultPoint::Read) ? -1 : ForwardingFileSystem::Read(file, buffer, count);
}
int FaultyFileSystem::Write(FileHandle file, const void* buffer, int count) {
  return Fails(FaultPoint::Write) ? -1 : ForwardingFileSystem::Write(file, buffer, count);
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
int FaultyFileSystem::LastError() {
  // An I/O error code on both systems (EIO is 5 on Linux, ERROR_ACCESS_DENIED is 5 on Windows).
  return failed_ ? 5 : ForwardingFileSystem::LastError();
}

} // namespace testing_support
