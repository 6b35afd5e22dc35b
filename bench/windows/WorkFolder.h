#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace bench {

// A fresh empty folder under the system's temporary folder, removed with all it holds when
// this goes out of scope: each measured run starts where nothing of an earlier run is found.
class WorkFolder {
public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The size of the entry `name`, or -1 when there is none.
  std::intmax_t SizeOf(const std::string& name) const;
  std::size_t EntryCount() const;

private:
  std::filesystem::path path_;
};

} // namespace bench
