#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

struct LineLimits {
  std::size_t maxLines = std::numeric_limits<std::size_t>::max();
  // Bytes kept of each line; the rest of a longer line is passed over but still ends it.
  std::size_t maxLineBytes = std::numeric_limits<std::size_t>::max();
};

// Splits text into lines as it arrives, in pieces of any size. A line ends at CR LF, at a lone
// LF or at a lone CR: after a line one CR is skipped if present and then one LF, so LF CR ends
// a line and starts an empty one. A last line without a break is a line; a break at the very
// end adds none. The first NUL ends the text. Bytes are taken as they are.
class LineSplitter {
public:
  explicit LineSplitter(LineLimits limits = {}) : limits_(limits) {}

  // Takes the next piece of the text; false once no further byte can change the result.
  bool Feed(std::string_view piece);
  // The text has ended: takes the last line and returns all lines.
  std::vector<std::string> Finish();

  bool Done() const { return done_; }

private:
  void EndLine();
  void EndText();

  LineLimits limits_;
  std::vector<std::string> lines_;
  std::string line_;
  bool lineOpen_ = false; // bytes of a line that has not ended yet have arrived
  bool afterCR_ = false;  // the last line ended at a CR, so one LF is still to be skipped
  bool done_ = false;
};

// The lines of a whole text.
std::vector<std::string> SplitLines(std::string_view text, LineLimits limits = {});

} // namespace rtl
