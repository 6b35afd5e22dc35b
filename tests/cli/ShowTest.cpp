// zedcfg show through the real program: two lines for each folder, nothing written, and a status
// that tells whether the cards are ready.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Zedcfg.h"

namespace cli_tests {
namespace {

namespace fs = std::filesystem;

// A configuration that show accepts. The foreign and cut cases below are made from it by one
// change each, so that the change alone explains the result.
const std::string kComposed = ConfigurationText(kOtherLines, kDateTime);

// One card and what show must say of it. The test adds the file names in front of the two lines
// and the line breaks after them.
struct ShowCase {
  const char* name;
  // An empty text would be an empty file, which is another case than no file.
  std::optional<std::string> configuration, savedChoices; // nothing: no such file
  std::string configurationLine, savedChoicesLine;        // after "card/usercfg.txt: " and so on
  // 0 if the card is ready. A missing "Save Config.txt" does not prevent that, as it stands for
  // the defaults; a missing configuration does.
  int status;
};

// GoogleTest finds this by the namespace of the type and uses it to name the row in its messages.
void PrintTo(const ShowCase& row, std::ostream* out) {
  *out << row.name;
}

// Changes the first place where `from` stands, in a copy. `from` must occur: otherwise find gives
// npos and replace throws std::out_of_range.
std::string WithLine(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

const ShowCase kShowCases[] = {
    {"Created", kComposed, SavedChoicesText(kOtherLines), kOtherCaptions + "; " + kClock,
     kOtherCaptions, 0},
    {"DefaultSetting", DefaultConfigurationText(kDateTime), DefaultSavedChoicesText(),
     "default configuration; " + kClock,
     "1080p@30 (default), Super Fine, 50Hz (default), Natural (default), Enable (default)", 0},
    {"NoSavedChoices", kComposed, std::nullopt, kOtherCaptions + "; " + kClock, "missing: defaults",
     0},
    {"SavedChoicesNamingSome", kComposed, "x\r\nVideoQuality=1\r\nx\r\nFlicker=1\r\nx",
     kOtherCaptions + "; " + kClock,
     "1080p@30 (default), Fine, 60Hz, Natural (default), Enable (default)", 0},
    {"Foreign", WithLine(kComposed, "EV=6", "EV=9"), SavedChoicesText(kOtherLines),
     "not written by this program: line 4 \"EV=9\"", kOtherCaptions, 1},
    {"ForeignBytesQuoted", WithLine(kComposed, "Color=2", "Color=\"\\\t\xE9"), std::nullopt,
     "not written by this program: line 6 \"Color=\\\"\\\\\\x09\\xE9\"", "missing: defaults", 1},
    {"LinesEndingInLfAlone", "VideoSize=3\nVideoQuality=1\n", std::nullopt,
     "not written by this program: line 1 \"VideoSize=3\\nVideoQuality=1\\n\"", "missing: defaults",
     1},
    {"CutShort", kComposed.substr(0, kComposed.find("\r\nAutoPowerOff")), std::nullopt,
     "not written by this program: ends before line 7", "missing: defaults", 1},
    {"CutInALine", kComposed.substr(0, 100), std::nullopt,
     "not written by this program: line 8 \"Fli\"", "missing: defaults", 1},
    {"NoConfiguration", std::nullopt, SavedChoicesText(kOtherLines), "missing", kOtherCaptions, 1},
    {"SavedChoicesTooShort", kComposed, "VideoSize=3", kOtherCaptions + "; " + kClock,
     "List index out of bounds (4)", 1},
};

// Joins the fixture that runs zedcfg with the rows above. The unnamed namespace keeps it apart
// from the Shown of TerminalTextTest.
class Shown : public Zedcfg, public testing::WithParamInterface<ShowCase> {};

TEST_P(Shown, FilesOfAllKinds) {
  const auto& row = GetParam();
  fs::create_directory("card");
  if (row.configuration)
    WriteBytes("card/usercfg.txt", *row.configuration);
  if (row.savedChoices)
    WriteBytes("card/Save Config.txt", *row.savedChoices);
  // Taken before the run, to compare with the folder after it: show may leave no file behind.
  const auto entries = EntriesIn("card");

  const auto run = Run({"show", "card"});
  EXPECT_EQ(run.status, row.status);
  EXPECT_EQ(run.out, InFolder("card", "usercfg.txt: ") + row.configurationLine + "\n" +
                         InFolder("card", "Save Config.txt: ") + row.savedChoicesLine + "\n");
  // What is wrong with a file is part of the report on standard output; standard error stays empty
  // even where the status is 1.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(EntriesIn("card"), entries);
  // The same names are not enough: the contents must be untouched as well.
  if (row.configuration) {
    EXPECT_EQ(ReadBytes("card/usercfg.txt"), *row.configuration);
  }
  if (row.savedChoices) {
    EXPECT_EQ(ReadBytes("card/Save Config.txt"), *row.savedChoices);
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Zedcfg, Shown, testing::ValuesIn(kShowCases),
                         [](const auto& param) { return std::string(param.param.name); });

using ZedcfgShow = Zedcfg;

// A round trip: show must read back the choices given to write, and the clock with the lead added,
// 10:20:30 + 30 s = 10:21:00.
TEST_F(ZedcfgShow, ShowsWhatWriteWrote) {
  fs::create_directory("card");
  ASSERT_EQ(Run(Join({"write", "card", "--at", kAt, "--lead", "30"}, kOtherChoices)).status, 0);
  const auto run = Run({"show", "card"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, InFolder("card", "usercfg.txt: ") + kOtherCaptions +
                         "; clock 2026-12-16 10:21:00\n" + InFolder("card", "Save Config.txt: ") +
                         kOtherCaptions + "\n");
}

TEST_F(ZedcfgShow, ReportsEveryFolderAndFailsForAnyThatIsNotReady) {
  fs::create_directory("good");
  WriteBytes("good/usercfg.txt", kComposed);
  WriteBytes("good/Save Config.txt", SavedChoicesText(kOtherLines));
  const std::string goodLines = InFolder("good", "usercfg.txt: ") + kOtherCaptions + "; " + kClock +
                                "\n" + InFolder("good", "Save Config.txt: ") + kOtherCaptions +
                                "\n";
  // The folder exists but holds neither file, so its lines say "missing" and nothing goes to
  // standard error.
  fs::create_directory("empty");

  // One folder that is not ready makes the status 1, but the good one is still reported, in the
  // order given.
  auto run = Run({"show", "good", "empty"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, goodLines + InFolder("empty", "usercfg.txt: missing\n") +
                         InFolder("empty", "Save Config.txt: missing: defaults\n"));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"empty", "good"}));

  // A folder given twice is reported twice; repeats are not merged.
  run = Run({"show", "good", "good"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, goodLines + goodLines);
}

// Without a folder the lines carry the bare file names, with no path in front.
TEST_F(ZedcfgShow, WithoutAFolderShowsTheWorkingFolder) {
  WriteBytes("usercfg.txt", DefaultConfigurationText(kDateTime));
  const auto run = Run({"show"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "usercfg.txt: default configuration; " + kClock +
                         "\nSave Config.txt: missing: defaults\n");
}

// A hostile file costs what a small one costs: only its first few hundred bytes are read.
TEST_F(ZedcfgShow, ReadsOnlyTheStartOfAHugeFile) {
  fs::create_directory("card");
  // The added line break closes the last line of the configuration, so the NUL bytes that follow
  // form a line of their own, the 14th.
  WriteBytes("card/usercfg.txt", kComposed + "\r\n");
  // Grows the file to 2^30 bytes, 1 GiB, without writing them.
  fs::resize_file("card/usercfg.txt", std::uintmax_t{1} << 30);
  WriteBytes("card/Save Config.txt", SavedChoicesText(kOtherLines) + "\r\n");
  // Here the padding does no harm: what comes after the lines of the choices is not looked at, and
  // they are shown as usual.
  fs::resize_file("card/Save Config.txt", std::uintmax_t{1} << 30);
  const auto run = Run({"show", "card"});
  EXPECT_EQ(run.status, 1);
  // The hole reads as NUL bytes; the line is shown as far as 40 bytes of it.
  std::string zeros;
  // Each NUL byte is shown as the four characters \x00, so 40 of them give 160; the dots after the
  // closing quote tell that the line goes on.
  for (int count = 0; count < 40; ++count)
    zeros += "\\x00";
  EXPECT_EQ(run.out, InFolder("card", "usercfg.txt: not written by this program: line 14 \"") +
                         zeros + "\"...\n" + InFolder("card", "Save Config.txt: ") +
                         kOtherCaptions + "\n");
}

} // namespace
} // namespace cli_tests
