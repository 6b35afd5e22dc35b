#include "support/TempFolder.h"

#include "support/Utf8Path.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

namespace fs = std::filesystem;

TempFolder::TempFolder() : previous_(fs::current_path()) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (;;) {
    path_ = fs::temp_directory_path() /
            ("zedtest-" + std::to_string(stamp) + "-" + std::to_string(counter++));
    if (fs::create_directory(path_))
      break;
  }
  fs::current_path(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  // Read-only entries left by a test must not keep the folder alive.
  // Incremented with a code: an entry the iterator cannot step into must not end the process.
  for (fs::recursive_directory_iterator entry(path_, ignored), end; !ignored && entry != end;
       entry.increment(ignored))
    fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::vector<std::string> EntriesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(Utf8Text(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TempFolder::Entries() const {
  return EntriesIn(path_);
}

} // namespace testing_support
