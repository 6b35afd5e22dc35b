#pragma once
#include <string>
#include <string_view>

#include "rtl/File.h"

namespace settings {

// A new file beside `target` that takes the text and then the target's place in one step; it
// removes itself unless it got there. Each step throws its failure as a WriteFailure.
class TemporaryFile {
public:
  explicit TemporaryFile(const std::string& target);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Writes the whole text, flushes it to the device and closes the file.
  void Write(std::string_view text);
  void PutInPlace();

private:
  std::string target_;
  std::string name_;
  rtl::File file_;
  bool placed_ = false;
};

} // namespace settings
