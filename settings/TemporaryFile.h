#pragma once
#include <string>
#include <string_view>
#include <vector>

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

// The temporary files of writes that never ended (a killed program, a power cut) in `folder`:
// regular files whose names are of the pattern that TemporaryFile gives ("~zed" and eight
// lowercase hexadecimal digits, ".tmp"), as paths in the folder.
std::vector<std::string> LeftTemporaryFiles(std::string_view folder);

// Removes those files. Only while the folder's FolderLock is held: a write of another program
// into the folder holds its temporary file under that lock.
void RemoveLeftTemporaryFiles(std::string_view folder);

} // namespace settings
