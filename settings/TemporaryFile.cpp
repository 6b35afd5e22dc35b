#include "settings/TemporaryFile.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "rtl/FileErrors.h"
#include "rtl/FileSystem.h"
#include "settings/FolderPath.h"
#include "settings/HeldFileRetry.h"
#include "settings/WriteFailure.h"

namespace settings {

namespace {

// The temporary file's name: the prefix, kDigits hexadecimal digits, the suffix.
constexpr std::string_view kPrefix = "~zed";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kDigits = 8;

using Step = WriteFailure::Step;

// A name no earlier call of this run has tried: the count goes on from call to call, and the
// odd multiplier and the seed keep distinct counts apart in the 32 bits of the name.
std::string NextTemporaryName(const std::string& folder) {
  static const std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  static std::uint64_t count = 0;
  const std::uint64_t value = (seed ^ (count++ * 0x9E3779B97F4A7C15ULL)) & 0xFFFFFFFFULL;
  static constexpr char digits[] = "0123456789abcdef";
  std::string name = folder + std::string(kPrefix);
  for (int shift = 28; shift >= 0; shift -= 4)
    name += digits[(value >> shift) & 0xF];
  return name + std::string(kSuffix);
}

bool IsTemporaryName(std::string_view name) {
  if (name.size() != kPrefix.size() + kDigits + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return false;
  const auto digits = name.substr(kPrefix.size(), kDigits);
  return std::all_of(digits.begin(), digits.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::vector<std::string> LeftTemporaryFiles(std::string_view folder) {
  std::vector<std::string> paths;
  for (const auto& name : rtl::CurrentFileSystem().RegularFiles(std::string(folder)))
    if (IsTemporaryName(name))
      paths.push_back(PathInFolder(folder, name));
  return paths;
}

void RemoveLeftTemporaryFiles(std::string_view folder) {
  for (const auto& path : LeftTemporaryFiles(folder))
    RetryWhileHeld([&] { return rtl::CurrentFileSystem().Delete(path); });
}

TemporaryFile::TemporaryFile(const std::string& target) : target_(target) {
  const std::string folder = FolderOfPath(target);
  constexpr int kAttempts = 100;
  int code = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    name_ = NextTemporaryName(folder);
    file_ = rtl::File(rtl::FileCreate(name_, rtl::CreateMode::Exclusive));
    if (file_.IsOpen())
      return;
    code = rtl::CurrentFileSystem().LastError();
    // A name that another file holds is passed over; any other failure is the folder's.
    if (!rtl::IsNameTakenError(code))
      break;
  }
  throw WriteFailure{Step::Create, code};
}

TemporaryFile::~TemporaryFile() {
  if (placed_)
    return;
  file_ = rtl::File();
  RetryWhileHeld([this] { return rtl::CurrentFileSystem().Delete(name_); });
}

void TemporaryFile::Write(std::string_view text) {
  if (!file_.WriteAll(text) || !rtl::FileFlush(file_.Handle()) || !file_.Close())
    throw WriteFailure::OfLastCall(Step::Write);
}

void TemporaryFile::PutInPlace() {
  if (const auto code =
          RetryWhileHeld([this] { return rtl::CurrentFileSystem().Replace(name_, target_); }))
    throw WriteFailure{Step::Replace, *code};
  placed_ = true;
}

} // namespace settings
