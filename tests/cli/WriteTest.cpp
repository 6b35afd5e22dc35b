// zedcfg write and zedcfg default through the real program, in real folders, the files checked
// byte for byte against the bytes the window's tests hold the window to.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Zedcfg.h"
#include "rtl/DateTime.h"

namespace cli_tests {
namespace {

namespace fs = std::filesystem;

// The card's two files are exactly what the window writes for these lines at `dateTime`.
void ExpectCard(const std::string& card, const OptionLines& lines, const std::string& dateTime) {
  EXPECT_EQ(EntriesIn(card), kBothFiles);
  EXPECT_EQ(ReadBytes(card + "/usercfg.txt"), ConfigurationText(lines, dateTime)) << card;
  EXPECT_EQ(ReadBytes(card + "/Save Config.txt"), SavedChoicesText(lines)) << card;
}

using ZedcfgWrite = Zedcfg;

TEST_F(ZedcfgWrite, WritesTheChosenOptionsAtTheGivenTime) {
  fs::create_directory("card");
  const auto run = Run(Join(Join({"write"}, kOtherChoices), {"--at", kAt, "card"}));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "card: " + kOtherCaptions + "; " + kClock + "\n");
  EXPECT_EQ(run.err, "");
  ExpectCard("card", kOtherLines, kDateTime);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"card"});
}

// With no choices on the command line, a card keeps what its saved choices hold.
struct KeptCase {
  const char* name;
  std::optional<std::string> savedChoices;
  OptionLines written;
  std::string captions;
};

void PrintTo(const KeptCase& row, std::ostream* out) {
  *out << row.name;
}

const KeptCase kKeptCases[] = {
    {"NoSavedChoices", std::nullopt, kDefaultLines, kDefaultCaptions},
    {"WrittenByCreate", SavedChoicesText(kOtherLines), kOtherLines, kOtherCaptions},
    // The default saved choices restore the default choice set: a composed file, not the default
    // configuration.
    {"WrittenByDefaultSetting", DefaultSavedChoicesText(), kDefaultLines, kDefaultCaptions},
};

class KeptChoices : public Zedcfg, public testing::WithParamInterface<KeptCase> {};

TEST_P(KeptChoices, GetTheirFilesAgainWithAFreshClock) {
  fs::create_directory("card");
  WriteBytes("card/usercfg.txt", "an older file, to be replaced whole" + std::string(300, '.'));
  if (GetParam().savedChoices)
    WriteBytes("card/Save Config.txt", *GetParam().savedChoices);
  const auto run = Run({"write", "card", "--at", kAt});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "card: " + GetParam().captions + "; " + kClock + "\n");
  ExpectCard("card", GetParam().written, kDateTime);
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, KeptChoices, testing::ValuesIn(kKeptCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ZedcfgWrite, RestoresTheSavedChoicesThenTakesThoseGiven) {
  fs::create_directory("card");
  WriteBytes("card/Save Config.txt", SavedChoicesText(kOtherLines));
  const auto run =
      Run({"write", "--color", "Natural", "card", "--quality=SUPER-FINE", "--at", kAt});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "card: 720p@60, Super Fine, 60Hz, Natural, Disable; " + kClock + "\n");
  ExpectCard("card", {"VideoSize=3", "VideoQuality=0", "Color=0", "Flicker=1", "TimeStamp=3"},
             kDateTime);
}

TEST_F(ZedcfgWrite, ReadsNoSavedChoicesWhenEveryChoiceIsGiven) {
  fs::create_directory("card");
  WriteBytes("card/Save Config.txt", "VideoSize=3");
  const auto run = Run(Join({"write", "card", "--at", kAt}, kOtherChoices));
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectCard("card", kOtherLines, kDateTime);
}

// --lead on the calendar: the bytes are those of the window at the later instant.
struct LeadCase {
  const char* name;
  std::string at, lead, dateTime;
};

void PrintTo(const LeadCase& row, std::ostream* out) {
  *out << row.name;
}

const LeadCase kLeadCases[] = {
    {"NoLead", "2026-12-16 10:20:30", "0", "2026/12/16-10:20:30"},
    {"IntoTheNextMinute", "2026-12-16 10:20:30", "45", "2026/12/16-10:21:15"},
    {"YearEnd", "2026-12-31 23:59:50", "15", "2027/01/01-00:00:05"},
    {"OntoLeapDay", "2028-02-28T23:59:59", "1", "2028/02/29-00:00:00"},
    {"OffLeapDay", "2028-02-29T12:00:00", "86400", "2028/03/01-12:00:00"},
    {"NoLeapDayIn2027", "2027-02-28 23:59:59", "1", "2027/03/01-00:00:00"},
    {"NoLeapDayIn2100", "2100-02-28 23:59:30", "0030", "2100/03/01-00:00:00"},
    {"LeapDayIn2000", "2000-02-28 23:00:00", "3600", "2000/02/29-00:00:00"},
    {"LastSecond", "9999-12-31 23:59:00", "59", "9999/12/31-23:59:59"},
};

class Leads : public Zedcfg, public testing::WithParamInterface<LeadCase> {};

TEST_P(Leads, AreAddedOnTheCalendarForBothCommands) {
  fs::create_directories("create");
  fs::create_directories("default");
  const auto& row = GetParam();
  const std::string clock = "clock " + row.dateTime.substr(0, 4) + "-" + row.dateTime.substr(5, 2) +
                            "-" + row.dateTime.substr(8, 2) + " " + row.dateTime.substr(11);

  auto run = Run({"write", "--lead", row.lead, "--at", row.at, "create"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "create: " + kDefaultCaptions + "; " + clock + "\n");
  ExpectCard("create", kDefaultLines, row.dateTime);

  run = Run({"default", "default", "--at=" + row.at, "--lead=" + row.lead});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "default: default configuration; " + clock + "\n");
  EXPECT_EQ(ReadBytes("default/usercfg.txt"), DefaultConfigurationText(row.dateTime));
  EXPECT_EQ(ReadBytes("default/Save Config.txt"), DefaultSavedChoicesText());
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, Leads, testing::ValuesIn(kLeadCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ZedcfgWrite, DefaultWritesTheDefaultFilesWhateverTheCardHeld) {
  fs::create_directory("card");
  WriteBytes("card/Save Config.txt", SavedChoicesText(kOtherLines));
  const auto run = Run({"default", "--at", kAt, "card"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "card: default configuration; " + kClock + "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadBytes("card/usercfg.txt"), DefaultConfigurationText(kDateTime));
  EXPECT_EQ(ReadBytes("card/Save Config.txt"), DefaultSavedChoicesText());
}

TEST_F(ZedcfgWrite, WithoutAFolderWritesTheBareNamesInTheWorkingFolder) {
  const auto run = Run({"write", "--at", kAt});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ".: " + kDefaultCaptions + "; " + kClock + "\n");
  ExpectCard(".", kDefaultLines, kDateTime);
}

TEST_F(ZedcfgWrite, TakesFoldersAnywhereAndAnyNameAfterTheEndOfOptions) {
  for (const char* card : {"a", "--b", "-c"})
    fs::create_directory(card);
  const auto run = Run({"write", "a/", "--at=2026-12-16T10:20:30", "--", "--b", "-c"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "a/: " + kDefaultCaptions + "; " + kClock + "\n--b: " + kDefaultCaptions +
                         "; " + kClock + "\n-c: " + kDefaultCaptions + "; " + kClock + "\n");
  for (const char* card : {"a", "--b", "-c"})
    ExpectCard(card, kDefaultLines, kDateTime);
}

#ifdef _WIN32
TEST_F(ZedcfgWrite, TakesABackslashAsTheFoldersLastSeparatorOnWindows) {
  fs::create_directory("card");
  const auto run = Run({"write", "card\\", "--at", kAt});
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectCard("card", kDefaultLines, kDateTime);
}
#endif

// One card that cannot be written does not keep the others from being written.
TEST_F(ZedcfgWrite, GoesOnPastAFolderThatFails) {
  for (const char* card : {"first", "second", "third"})
    fs::create_directory(card);
  fs::create_directory("second/usercfg.txt");
  const auto run = Run({"default", "--at", kAt, "first", "second", "third"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "first: default configuration; " + kClock +
                         "\nthird: default configuration; " + kClock + "\n");
  EXPECT_TRUE(
      run.err.starts_with("zedcfg: Cannot create file " + InFolder("second", "usercfg.txt. ")))
      << run.err;
  EXPECT_TRUE(run.err.ends_with(".\n")) << run.err;
  EXPECT_EQ(EntriesIn("second"), std::vector<std::string>{"usercfg.txt"});
  for (const char* card : {"first", "third"})
    EXPECT_EQ(ReadBytes(std::string(card) + "/usercfg.txt"), DefaultConfigurationText(kDateTime));

  const auto write = Run({"write", "first", "second", "third", "--at", kAt});
  EXPECT_EQ(write.status, 1);
  EXPECT_EQ(write.out, "first: " + kDefaultCaptions + "; " + kClock +
                           "\nthird: " + kDefaultCaptions + "; " + kClock + "\n");
  EXPECT_TRUE(
      write.err.starts_with("zedcfg: Cannot create file " + InFolder("second", "usercfg.txt. ")))
      << write.err;
}

// The restore's errors, as the window's error display shows them, with the file they are about.
TEST_F(ZedcfgWrite, LeavesAFolderWhoseSavedChoicesDoNotRestore) {
  for (const char* card : {"short", "empty", "good"})
    fs::create_directory(card);
  WriteBytes("short/Save Config.txt", "VideoSize=3");
  WriteBytes("empty/Save Config.txt", "");
  const auto run = Run({"write", "short", "empty", "good", "--at", kAt});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "good: " + kDefaultCaptions + "; " + kClock + "\n");
  EXPECT_EQ(run.err,
            "zedcfg: " + InFolder("short", "Save Config.txt: List index out of bounds (4)\n") +
                "zedcfg: " + InFolder("empty", "Save Config.txt: List index out of bounds (0)\n"));
  EXPECT_EQ(EntriesIn("short"), std::vector<std::string>{"Save Config.txt"});
  EXPECT_EQ(ReadBytes("short/Save Config.txt"), "VideoSize=3");
  ExpectCard("good", kDefaultLines, kDateTime);
}

// A message that ends in a letter gets the period the error display gives it.
TEST_F(ZedcfgWrite, ReportsAFileItMayNotReplaceAsTheWindowWould) {
  fs::create_directory("card");
  WriteBytes("card/usercfg.txt", "kept");
  testing_support::MakeReadOnly("card/usercfg.txt");
  const auto run = Run({"write", "card", "--at", kAt});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
#ifdef _WIN32
  EXPECT_TRUE(run.err.starts_with("zedcfg: Cannot create file card\\usercfg.txt. ")) << run.err;
  EXPECT_TRUE(run.err.ends_with(".\n")) << run.err;
#else
  EXPECT_EQ(run.err, "zedcfg: Cannot create file card/usercfg.txt. Permission denied.\n");
#endif
  EXPECT_EQ(ReadBytes("card/usercfg.txt"), "kept");
  EXPECT_EQ(EntriesIn("card"), std::vector<std::string>{"usercfg.txt"});
}

std::string ClockReading() {
  const auto now = rtl::LocalClock();
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d-%02d:%02d:%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  return text;
}

TEST_F(ZedcfgWrite, WithoutATimeWritesTheLocalClock) {
  fs::create_directory("card");
  const std::string before = ClockReading();
  const auto run = Run({"write", "card"});
  const std::string after = ClockReading();
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string dateTime = testing_support::DateTimeOf(ReadBytes("card/usercfg.txt"));
  EXPECT_LE(before, dateTime);
  EXPECT_LE(dateTime, after);
  ExpectCard("card", kDefaultLines, dateTime);
}

} // namespace
} // namespace cli_tests
