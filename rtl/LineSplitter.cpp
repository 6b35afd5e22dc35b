#include "rtl/LineSplitter.h"

#include <algorithm>
#include <utility>

namespace rtl {

bool LineSplitter::Feed(std::string_view piece) {
  for (std::size_t at = 0; at < piece.size() && !done_; ++at) {
    const char byte = piece[at];
    if (byte == '\0') {
      EndText();
      break;
    }
    if (std::exchange(afterCR_, false) && byte == '\n')
      continue;
    if (byte == '\r' || byte == '\n') {
      EndLine();
      afterCR_ = byte == '\r';
      continue;
    }
    lineOpen_ = true;
    // Copy the run up to the next break in one go: lines are where the time goes.
    const auto rest = piece.substr(at);
    const auto runLength = std::min(rest.find_first_of(std::string_view("\r\n\0", 3)), rest.size());
    const auto room = limits_.maxLineBytes - std::min(limits_.maxLineBytes, line_.size());
    line_.append(rest.substr(0, std::min(runLength, room)));
    at += runLength - 1;
  }
  return !done_;
}

std::vector<std::string> LineSplitter::Finish() {
  if (!done_)
    EndText();
  return std::move(lines_);
}

void LineSplitter::EndText() {
  if (lineOpen_)
    EndLine();
  done_ = true;
}

void LineSplitter::EndLine() {
  lines_.push_back(std::move(line_));
  line_.clear();
  lineOpen_ = false;
  if (lines_.size() >= limits_.maxLines)
    done_ = true;
}

std::vector<std::string> SplitLines(std::string_view text, LineLimits limits) {
  LineSplitter splitter(limits);
  splitter.Feed(text);
  return splitter.Finish();
}

} // namespace rtl
