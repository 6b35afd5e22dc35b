#pragma once
#include <string>
#include <vector>

namespace testing_support {

// The null-ended argument vector that starting a program wants, over `words`, which must outlive
// it and stay unchanged.
inline std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> argv;
  for (auto& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  return argv;
}

} // namespace testing_support
