#include "settings/WholeFileWrite.h"

#include <chrono>
#include <cstdint>

#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/FileErrors.h"
#include "rtl/Format.h"
#include "rtl/SysError.h"

namespace settings {

namespace {

std::string Reason(int code) { return rtl::SysErrorMessage(code); }

std::string Message(std::string_view pattern, const std::string& name, int code) {
  std::string message = rtl::FormatText(pattern, name);
  if (const std::string reason = Reason(code); !reason.empty())
    message += ". " + reason;
  return message;
}

[[noreturn]] void CreateFailed(const std::string& name, int code) {
  throw rtl::EFCreateError(Message("Cannot create file %s", name, code));
}

[[noreturn]] void WriteFailed(const std::string& name, int code) {
  throw rtl::EWriteError(Message("Cannot write file %s", name, code));
}

std::string FolderOf(const std::string& name) {
  const auto separator = name.find_last_of("/\\");
  return separator == std::string::npos ? std::string() : name.substr(0, separator + 1);
}

std::string TemporaryName(const std::string& folder, std::uint64_t attempt) {
  static const std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  const std::uint64_t value = (seed ^ (attempt * 0x9E3779B97F4A7C15ULL)) & 0xFFFFFFFFULL;
  static constexpr char digits[] = "0123456789abcdef";
  std::string name = folder + "~zed";
  for (int shift = 28; shift >= 0; shift -= 4)
    name += digits[(value >> shift) & 0xF];
  return name + ".tmp";
}

// A temporary file that removes itself unless it has been put in place.
class TemporaryFile {
public:
  explicit TemporaryFile(const std::string& target) : target_(target) {
    auto& fileSystem = rtl::CurrentFileSystem();
    const std::string folder = FolderOf(target);
    constexpr std::uint64_t kAttempts = 100;
    for (std::uint64_t attempt = 0; attempt < kAttempts; ++attempt) {
      name_ = TemporaryName(folder, attempt);
      file_ = rtl::File(rtl::FileCreate(name_, rtl::CreateMode::Exclusive));
      if (file_.IsOpen())
        return;
      const int code = fileSystem.LastError();
      // Another file took this name first: try the next one. Anything else is the folder's.
      if (!fileSystem.Attributes(name_).exists)
        CreateFailed(target_, code);
    }
    CreateFailed(target_, fileSystem.LastError());
  }

  ~TemporaryFile() {
    if (!placed_) {
      file_ = rtl::File();
      rtl::CurrentFileSystem().Delete(name_);
    }
  }

  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void Write(std::string_view text) {
    auto& fileSystem = rtl::CurrentFileSystem();
    if (!file_.WriteAll(text))
      WriteFailed(target_, fileSystem.LastError());
    if (!rtl::FileFlush(file_.Handle()))
      WriteFailed(target_, fileSystem.LastError());
    if (!file_.Close())
      WriteFailed(target_, fileSystem.LastError());
  }

  void PutInPlace() {
    auto& fileSystem = rtl::CurrentFileSystem();
    if (!fileSystem.Replace(name_, target_))
      CreateFailed(target_, fileSystem.LastError());
    placed_ = true;
  }

private:
  std::string target_;
  std::string name_;
  rtl::File file_;
  bool placed_ = false;
};

} // namespace

void WriteWholeFile(const std::string& name, std::string_view text) {
  // Checked here because a rename would replace a read-only file on some systems and as root.
  const auto attributes = rtl::CurrentFileSystem().Attributes(name);
  if (attributes.directory)
    CreateFailed(name, rtl::IsDirectoryError());
  if (attributes.readOnly)
    CreateFailed(name, rtl::AccessDeniedError());

  TemporaryFile temporary(name);
  temporary.Write(text);
  temporary.PutInPlace();
}

} // namespace settings
