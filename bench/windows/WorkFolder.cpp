#include "WorkFolder.h"

#include <windows.h>

#include <system_error>

namespace bench {

namespace fs = std::filesystem;

WorkFolder::WorkFolder() {
  static unsigned counter = 0;
  const auto base = fs::temp_directory_path();
  do {
    path_ = base / ("zedbench-" + std::to_string(::GetCurrentProcessId()) + "-" +
                    std::to_string(counter++));
  } while (!fs::create_directory(path_));
}

WorkFolder::~WorkFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::intmax_t WorkFolder::SizeOf(const std::string& name) const {
  std::error_code error;
  const auto size = fs::file_size(path_ / name, error);
  return error ? -1 : static_cast<std::intmax_t>(size);
}

std::size_t WorkFolder::EntryCount() const {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path_))
    ++count;
  return count;
}

} // namespace bench
