#include "settings/HeldFileRetry.h"

#include <chrono>

#include "rtl/FileErrors.h"
#include "rtl/FileSystem.h"

namespace settings {

std::optional<int> RetryWhileHeld(const std::function<bool()>& attempt) {
  constexpr int kRetries = 10;
  constexpr std::chrono::milliseconds kPause{50};
  auto& fileSystem = rtl::CurrentFileSystem();
  for (int retry = 0;; ++retry) {
    if (attempt())
      return std::nullopt;
    const int code = fileSystem.LastError();
    if (retry == kRetries || !rtl::IsSharingError(code))
      return code;
    fileSystem.Wait(kPause);
  }
}

} // namespace settings
