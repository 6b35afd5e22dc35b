#pragma once
#include <string>
#include <utility>
#include <vector>

#include "rtl/LineSplitter.h"

namespace rtl {

// An ordered list of 8-bit text lines.
class TStringList {
public:
  // Replaces the list with the lines of the file, split as LineSplitter does. Reading stops as
  // soon as `limits` are met, so a huge file costs no more than the lines that are kept.
  // Throws EFOpenError "Cannot open file <name>" when the file cannot be opened, and
  // EReadError when reading it fails midway.
  void LoadFromFile(const std::string& name, LineLimits limits = {});
  // Replaces the list with lines that were split elsewhere, from a text read another way.
  void Assign(std::vector<std::string> lines) { lines_ = std::move(lines); }

  // The line at `index`; throws EStringListError "List index out of bounds (<index>)".
  const std::string& Strings(int index) const;
  int Count() const { return static_cast<int>(lines_.size()); }

private:
  std::vector<std::string> lines_;
};

} // namespace rtl
