#include "rtl/LineSplitter.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
  std::string_view name;
  std::string bytes;
  Lines lines;
};

// Rows print as their names, not as the bytes of the object.
void PrintTo(const SplitCase& row, std::ostream* out) {
  *out << row.name;
}

const SplitCase kCases[] = {
    {"empty text has no lines", "", {}},
    {"one line without a break", "abc", {"abc"}},
    {"break at the end adds no line", "abc\r\n", {"abc"}},
    {"CR LF", "a\r\nb", {"a", "b"}},
    {"lone LF", "a\nb\n", {"a", "b"}},
    {"lone CR", "a\rb\r", {"a", "b"}},
    {"LF CR ends a line and starts an empty one", "a\n\rb", {"a", "", "b"}},
    {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
    {"empty lines", "\r\n\r\n", {"", ""}},
    {"a lone break is one empty line", "\n", {""}},
    {"the first NUL ends the text", std::string("ab\0cd\r\nef", 9), {"ab"}},
    {"NUL right after a break", std::string("ab\r\n\0cd", 7), {"ab"}},
    {"NUL first", std::string("\0ab", 3), {}},
    {"bytes are kept as they are",
     "\xEF\xBB\xBF"
     "a \t=\xFF",
     {"\xEF\xBB\xBF"
      "a \t=\xFF"}},
};

class LineSplitterCases : public testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitterCases, SplitsWholeText) {
  EXPECT_EQ(rtl::SplitLines(GetParam().bytes), GetParam().lines);
}

// Pieces may end anywhere, between CR and LF too.
TEST_P(LineSplitterCases, SplitsTextArrivingInPieces) {
  const std::string& bytes = GetParam().bytes;
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    rtl::LineSplitter splitter;
    splitter.Feed(std::string_view(bytes).substr(0, cut));
    splitter.Feed(std::string_view(bytes).substr(cut));
    EXPECT_EQ(splitter.Finish(), GetParam().lines) << "cut at " << cut;
  }
  rtl::LineSplitter byteByByte;
  for (const char byte : bytes)
    byteByByte.Feed(std::string_view(&byte, 1));
  EXPECT_EQ(byteByByte.Finish(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Rules, LineSplitterCases, testing::ValuesIn(kCases),
                         [](const auto& param) {
                           std::string name;
                           for (const char c : param.param.name)
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(LineSplitterLimits, StopsAfterTheLinesItKeeps) {
  rtl::LineSplitter splitter({2, 100});
  EXPECT_TRUE(splitter.Feed("one\r\n"));
  EXPECT_FALSE(splitter.Feed("two\r\nthree\r\n"));
  EXPECT_TRUE(splitter.Done());
  EXPECT_EQ(splitter.Finish(), (Lines{"one", "two"}));
}

TEST(LineSplitterLimits, KeepsTheStartOfALongLineAndStillEndsItAtItsBreak) {
  EXPECT_EQ(rtl::SplitLines("abcdefgh\nij\r\nk", {10, 3}), (Lines{"abc", "ij", "k"}));
  const std::string longLine(100000, 'x');
  EXPECT_EQ(rtl::SplitLines(longLine + "\nnext", {10, 4}), (Lines{"xxxx", "next"}));
}

TEST(LineSplitterLimits, LimitsGiveTheSameLinesAsTheWholeSplitCutDown) {
  const std::string text = "VideoSize=3\r\n\nColor=22222222\rFlicker=1\n\r\nTimeStamp=3\r\nrest";
  const Lines whole = rtl::SplitLines(text);
  for (std::size_t maxLines = 1; maxLines <= whole.size() + 1; ++maxLines) {
    Lines expected(whole.begin(),
                   whole.begin() + static_cast<std::ptrdiff_t>(std::min(maxLines, whole.size())));
    for (auto& line : expected)
      line.resize(std::min<std::size_t>(line.size(), 8));
    EXPECT_EQ(rtl::SplitLines(text, {maxLines, 8}), expected) << maxLines << " lines";
  }
}

} // namespace
