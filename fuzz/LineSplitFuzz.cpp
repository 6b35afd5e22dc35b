// The line reader three ways over the same bytes: split whole, streamed in pieces of random
// sizes, and the naive reading of the rules. Any difference is a finding.
//
// Input: byte 0 picks the line limit, byte 1 the byte limit of each line, bytes 2 and 3 seed
// the piece sizes; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "NaiveLines.h"
#include "Require.h"
#include "rtl/LineSplitter.h"

namespace {

using Lines = std::vector<std::string>;
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

rtl::LineLimits LimitsOf(std::uint8_t lines, std::uint8_t bytes) {
  rtl::LineLimits limits;
  // Mostly small limits, where the edges are; now and then none at all.
  limits.maxLines = lines >= 0xC0 ? kUnlimited : std::size_t{lines} % 16 + 1;
  limits.maxLineBytes = bytes >= 0xC0 ? kUnlimited : std::size_t{bytes} % 48;
  return limits;
}

// What the limits leave of the whole text's lines.
Lines Limited(Lines lines, const rtl::LineLimits& limits) {
  if (lines.size() > limits.maxLines)
    lines.resize(limits.maxLines);
  for (auto& line : lines)
    if (line.size() > limits.maxLineBytes)
      line.resize(limits.maxLineBytes);
  return lines;
}

class Pieces {
public:
  Pieces(std::string_view text, std::uint32_t seed) : text_(text), random_(seed + 1) {}

  bool Next(std::string_view& piece) {
    if (at_ > text_.size() || (at_ == text_.size() && ended_))
      return false;
    std::size_t size = 0;
    switch (random_() % 4) {
    case 0:
      size = random_() % 3;
      break; // empty pieces too
    case 1:
      size = 1 + random_() % 16;
      break;
    case 2:
      size = 1 + random_() % 512;
      break;
    default:
      size = 1 + random_() % 8192;
      break;
    }
    piece = text_.substr(at_, size);
    at_ += piece.size();
    ended_ = at_ == text_.size();
    return true;
  }

private:
  std::string_view text_;
  std::minstd_rand random_;
  std::size_t at_ = 0;
  bool ended_ = false;
};

// As the file reader does: feed until the splitter wants no more.
Lines StreamUntilDone(std::string_view text, const rtl::LineLimits& limits, std::uint32_t seed) {
  rtl::LineSplitter splitter(limits);
  Pieces pieces(text, seed);
  std::string_view piece;
  while (pieces.Next(piece)) {
    const bool more = splitter.Feed(piece);
    fuzz::Require(more == !splitter.Done(), "Feed returns whether more bytes can matter");
    if (!more)
      break;
  }
  return splitter.Finish();
}

// Bytes fed after the splitter is done must change nothing.
Lines StreamEverything(std::string_view text, const rtl::LineLimits& limits, std::uint32_t seed) {
  rtl::LineSplitter splitter(limits);
  Pieces pieces(text, seed);
  std::string_view piece;
  bool wasDone = false;
  while (pieces.Next(piece)) {
    const bool more = splitter.Feed(piece);
    fuzz::Require(!(wasDone && more), "a done splitter stays done");
    wasDone = !more;
  }
  return splitter.Finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t header[4] = {0xFF, 0xFF, 0, 0};
  const std::size_t headerSize = size < 4 ? size : 4;
  for (std::size_t at = 0; at < headerSize; ++at)
    header[at] = data[at];
  const std::string_view text(reinterpret_cast<const char*>(data) + headerSize, size - headerSize);
  const auto limits = LimitsOf(header[0], header[1]);
  const auto seed = static_cast<std::uint32_t>(header[2] << 8 | header[3]);

  const Lines all = fuzz::NaiveLines(text);
  fuzz::Require(rtl::SplitLines(text) == all, "whole split without limits = naive lines");

  const Lines expected = Limited(all, limits);
  fuzz::Require(rtl::SplitLines(text, limits) == expected, "whole split = naive lines, limited");
  fuzz::Require(StreamUntilDone(text, limits, seed) == expected,
                "streamed until done = naive lines, limited");
  fuzz::Require(StreamEverything(text, limits, seed) == expected,
                "streamed whole = naive lines, limited");
  return 0;
}
