#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// Names of the entries in a folder, sorted, as UTF-8.
std::vector<std::string> EntriesIn(const std::filesystem::path& folder);

// A fresh empty folder that is the working folder while it lives, removed afterwards.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const;

private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

} // namespace testing_support
