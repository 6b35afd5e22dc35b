// What zedcfg makes of its command line: help, version, and every kind of usage error, which
// writes nothing anywhere.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZedVersion.h"
#include "cli/Zedcfg.h"

namespace cli_tests {
namespace {

namespace fs = std::filesystem;
using testing_support::EntriesIn;

// The message for a lead that is refused, with the argument quoted as it was typed, signs and
// blanks included. Both ends of the range are allowed; 86400 is one day, 24 * 60 * 60.
std::string NotSeconds(const std::string& lead) {
  return "--lead: \"" + lead + "\" is not a number of seconds from 0 to 86400";
}

// The message for a time that is refused. It is the same whether the form is wrong or the date
// does not exist, so the rows differ only in the text they quote.
std::string NotATime(const std::string& at) {
  return "--at: \"" + at +
         "\" is not a date and time YYYY-MM-DD HH:MM:SS of the years 1000 to 9999";
}

// One command line that must be refused, and the reason given for it.
struct UsageCase {
  const char* name;
  // Without the program's own name; an empty list is zedcfg called alone.
  std::vector<std::string> arguments;
  // Only the part that differs: the test adds the prefix, the line break and the usage line.
  std::string message; // after "zedcfg: "
};

// Lets GoogleTest print the row's name in place of its contents.
void PrintTo(const UsageCase& row, std::ostream* out) {
  *out << row.name;
}

// Where a row could fail for two reasons, the text fixes which is told. After "--" a word is a
// folder, so "card" alone there is no command. An option that stands where a value is due is not
// taken as the value. A repeated option is refused even with the same value. 2027 is no leap year,
// so February 29 is refused. The lead of twenty digits does not fit in 64 bits and must get the
// same message as 86401. From 9999-12-31 23:59:50, 10 seconds lead to the first second of the year
// 10000, just past the limit, though both values are valid alone.
const UsageCase kUsageCases[] = {
    {"NoCommand", {}, "no command"},
    {"OnlyFolders", {"--", "card"}, "no command"},
    {"UnknownCommand", {"frobnicate", "card"}, "unknown command \"frobnicate\""},
    {"CommandInOtherCase", {"Write", "card"}, "unknown command \"Write\""},
    {"UnknownOption", {"write", "card", "--bogus"}, "write takes no option --bogus"},
    {"UnknownOptionAlone", {"--bogus"}, "options follow the command: --bogus"},
    {"OptionBeforeTheCommand",
     {"--quality", "fine", "write", "card"},
     "options follow the command: --quality"},
    {"ShowTakesNoLead", {"show", "--lead", "5", "card"}, "show takes no option --lead"},
    {"ShowTakesNoChoice", {"show", "card", "--color=vivid"}, "show takes no option --color"},
    {"DefaultTakesNoChoice",
     {"default", "card", "--flicker", "60hz"},
     "default takes no choices: --flicker"},
    {"MissingValue", {"write", "card", "--quality"}, "--quality: missing value"},
    {"MissingValueBeforeAnOption",
     {"write", "--color", "--lead", "5", "card"},
     "--color: missing value"},
    {"EmptyValue", {"write", "--time-stamp=", "card"}, "--time-stamp: missing value"},
    {"UnknownValue",
     {"write", "--color", "purple", "card"},
     "--color: unknown value \"purple\" (natural|vivid|pale)"},
    {"CaptionIsNoValue",
     {"write", "--video-size", "720p@60", "card"},
     "--video-size: unknown value \"720p@60\" (1080p30|720p60)"},
    {"ChoiceGivenTwice",
     {"write", "--color", "vivid", "card", "--color=vivid"},
     "--color: given more than once"},
    {"LeadGivenTwice",
     {"default", "--lead", "1", "--lead", "2", "card"},
     "--lead: given more than once"},
    {"LeadWithAFraction", {"write", "--lead", "1.5", "card"}, NotSeconds("1.5")},
    {"LeadBelowZero", {"write", "--lead=-1", "card"}, NotSeconds("-1")},
    {"LeadWithASign", {"write", "--lead", "+5", "card"}, NotSeconds("+5")},
    {"LeadWithABlank", {"write", "--lead", " 5", "card"}, NotSeconds(" 5")},
    {"LeadAboveADay", {"write", "--lead", "86401", "card"}, NotSeconds("86401")},
    {"LeadBeyondAnyInteger",
     {"write", "--lead", "99999999999999999999", "card"},
     NotSeconds("99999999999999999999")},
    {"AtWithoutTime", {"write", "--at", "2026-12-16", "card"}, NotATime("2026-12-16")},
    {"AtWithOtherSeparators",
     {"write", "--at", "2026/12/16 10:20:30", "card"},
     NotATime("2026/12/16 10:20:30")},
    {"AtWithAZone",
     {"default", "--at", "2026-12-16T10:20:30Z", "card"},
     NotATime("2026-12-16T10:20:30Z")},
    {"AtNoLeapDay",
     {"write", "--at", "2027-02-29 00:00:00", "card"},
     NotATime("2027-02-29 00:00:00")},
    {"AtHour24", {"write", "--at", "2026-12-16 24:00:00", "card"}, NotATime("2026-12-16 24:00:00")},
    {"AtBeforeTheYear1000",
     {"write", "--at", "0999-12-31 23:59:59", "card"},
     NotATime("0999-12-31 23:59:59")},
    {"LeadPastTheYear9999",
     {"default", "--at", "9999-12-31 23:59:50", "--lead", "10", "card"},
     "--lead: 10 s after 9999-12-31 23:59:50 is past the year 9999"},
    {"VersionAfterACommand", {"write", "--version", "card"}, "write takes no option --version"},
    {"ShortOption", {"default", "-q", "card"}, "default takes no option -q"},
    {"CardsWithAFolder",
     {"write", "--cards", "card"},
     "--cards stands in place of FOLDERs: \"card\""},
    {"CardsWithAFolderAfterTheEnd",
     {"show", "--cards", "--", "card"},
     "--cards stands in place of FOLDERs: \"card\""},
    {"CardsTwice", {"default", "--cards", "--cards"}, "--cards: given more than once"},
    {"CardsWithAValue", {"write", "--cards=yes"}, "--cards takes no value"},
    {"CardsTakenBack", {"show", "--cards", "--cards=0"}, "--cards takes no value"},
    {"CardsWithAnEmptyValue", {"show", "--cards="}, "--cards takes no value"},
    {"CardsBeforeTheCommand", {"--cards", "write"}, "options follow the command: --cards"},
    {"CardsCommandWithAFolder", {"cards", "card"}, "cards takes no FOLDER: \"card\""},
    {"CardsCommandWithAnOption", {"cards", "--lead", "5"}, "cards takes no option --lead"},
    {"CardsCommandWithCards", {"cards", "--cards"}, "cards takes no option --cards"},
};

// Gives each row a run of zedcfg in the fixture's folder.
class UsageErrors : public Zedcfg, public testing::WithParamInterface<UsageCase> {};

// Status 2 sets a usage error apart from 1, which a run gives when a folder fails. Both output
// streams are compared whole, so an additional line would fail the test too.
TEST_P(UsageErrors, WriteNothingAndEndWithTwo) {
  // Most rows name this folder. It must exist, so that a command wrongly accepted would have a
  // place to write and be noticed.
  fs::create_directory("card");
  const auto run = Run(GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The reason comes first, then the usage line, both on standard error.
  EXPECT_EQ(run.err, "zedcfg: " + GetParam().message + "\n" + kUsageLine);
  // Checked at both levels: no new entry beside the folder, and none in it.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"card"});
  EXPECT_EQ(EntriesIn("card"), std::vector<std::string>{});
}

// The names of the rows become names of tests, so two rows may not share one.
INSTANTIATE_TEST_SUITE_P(Zedcfg, UsageErrors, testing::ValuesIn(kUsageCases),
                         [](const auto& param) { return std::string(param.param.name); });

using ZedcfgCommandLine = Zedcfg;

// Compared twice: with the macro, to show that the program takes the version from there, and with
// the text itself, so that a change of version must be made here as well.
TEST_F(ZedcfgCommandLine, VersionComesFromTheProjectsVersion) {
  const auto run = Run({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("zedcfg ") + ZED_VERSION + "\n");
  EXPECT_EQ(run.out, "zedcfg 1.0.0\n");
  EXPECT_EQ(run.err, "");
}

// Help that was asked for is a success: it goes to standard output with status 0, unlike the usage
// line after an error.
TEST_F(ZedcfgCommandLine, HelpListsTheCommandsAndEveryValue) {
  const auto run = Run({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // Searched as exact pieces, blanks included: the three after "write" line up its arguments with
  // those of "default". A value added to a choice has to be added here too.
  for (const char* text : {"zedcfg write   [CHOICES] [CLOCK] [FOLDER...]",
                           "zedcfg default [CLOCK] [FOLDER...]",
                           "zedcfg show    [FOLDER...]",
                           "zedcfg --help | --version",
                           "zedcfg cards",
                           "--cards",
                           "Eject",
                           "--lead",
                           "--at",
                           "YYYY-MM-DD HH:MM:SS",
                           "YYYY-MM-DDTHH:MM:SS",
                           "--zone ZONE",
                           "UTC+HH:MM",
                           "--cue",
                           "--start-delay SECONDS",
                           "130",
                           "86400",
                           "--video-size 1080p30|720p60",
                           "--quality super-fine|fine",
                           "--flicker 50hz|60hz",
                           "--color natural|vivid|pale",
                           "--time-stamp enable|disable"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  // --help also works after a command and after a folder, and gives the same text. --version does
  // not: after a command it is refused as an unknown option.
  EXPECT_EQ(Run({"write", "--help"}).out, run.out);
  EXPECT_EQ(Run({"show", "card", "--help"}).out, run.out);
  // Help comes in place of the command: "write --help" writes nothing into the working folder.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{});
}

} // namespace
} // namespace cli_tests
