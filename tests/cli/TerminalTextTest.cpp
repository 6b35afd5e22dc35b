// What reaches the terminal of a text from outside: nothing that steers it, every character of
// a name that is only a name.
#include <string>

#include <gtest/gtest.h>

#include "cli/TerminalText.h"

namespace cli_tests {
namespace {

// The bytes given to TerminalText and the text expected from it.
struct Shown {
  const char* name;
  std::string text;
  std::string shown;
};

void PrintTo(const Shown& row, std::ostream* out) {
  *out << row.name;
}

const Shown kShown[] = {
    {"PlainAscii", "/media/ann/ZED CARD", "/media/ann/ZED CARD"},
    {"WindowsPathKeepsItsBackslashes", "E:\\DCIM\\", "E:\\DCIM\\"},
    {"TitleAndClearScreen", "\x1b]0;PW\a\x1b[2J", "\\x1B]0;PW\\x07\\x1B[2J"},
    {"LineBreaksAndTab", "a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
    {"NulAndDel", std::string("a\0b\x7f", 4), "a\\x00b\\x7F"},
    {"C1ControlAsUtf8",
     "a\xc2\x9b"
     "2J",
     "a\\u009B2J"},
    {"C1ControlAsARawByte",
     "a\x9b"
     "2J",
     "a\\x9B2J"},
    {"BidirectionalOverride",
     "txt\xe2\x80\xae"
     "gpj.exe",
     "txt\\u202Egpj.exe"},
    {"BidirectionalIsolates", "\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},
    {"LatinLetters", "Zed K\xc3\xa4rte", "Zed K\xc3\xa4rte"},
    {"Emoji", "ZED \xf0\x9f\x93\xb7", "ZED \xf0\x9f\x93\xb7"},
    {"OtherPunctuationOfTheSameBlock", "a\xe2\x80\x94z", "a\xe2\x80\x94z"},
    {"CutSequence", "ZED \xf0\x9f\x93", "ZED \\xF0\\x9F\\x93"},
    {"OverlongSlash", "\xc0\xaf", "\\xC0\\xAF"},
    {"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
    {"PastTheLastCode", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"Latin1Label", "K\xe4rte", "K\\xE4rte"},
};

// Needs no folder and no program: the function is called directly.
class TerminalTexts : public testing::TestWithParam<Shown> {};

TEST_P(TerminalTexts, ShowNamesAndEscapeWhatSteersTheTerminal) {
  EXPECT_EQ(cli::TerminalText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, TerminalTexts, testing::ValuesIn(kShown),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace cli_tests
