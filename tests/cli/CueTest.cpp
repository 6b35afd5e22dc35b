// --cue and --start-delay through the real program: the lines on standard error, the moment it
// returns, Ctrl-C, and the refusals before anything is written.
#include <filesystem>
#include <regex>

#include "cli/Zedcfg.h"
#include "rtl/SystemClock.h"
#include "rtl/TimeZone.h"
#include "settings/ConfigurationText.h"

namespace cli_tests {

namespace {

namespace fs = std::filesystem;

using ZedcfgCue = Zedcfg;

// Told on a machine whose clock is not kept synchronised.
const std::string kUnsynchronised =
    "(zedcfg: warning: the system clock is not synchronised, and the camera's clock will be as "
    "wrong as the computer's\r?\n)?";

// The DateTime line in the card's usercfg.txt read as UTC: the instant T, written with
// --zone UTC. The first line's seconds depend on when in its second the clock was read.
rtl::UnixSeconds WrittenInstant(const std::string& card) {
  const auto text = ReadBytes(card + "/usercfg.txt");
  const auto at = text.find("DateTime=");
  const auto fields =
      at == std::string::npos ? std::nullopt : settings::ParseDateTimeLine(text.substr(at, 28));
  EXPECT_TRUE(fields) << text;
  if (!fields)
    return 0;
  return rtl::UtcInstantOf({std::stoi(fields->year), std::stoi(fields->month),
                            std::stoi(fields->day), std::stoi(fields->hour),
                            std::stoi(fields->minute), std::stoi(fields->second)});
}

std::string TimeOfDay(rtl::UnixSeconds instant) {
  const auto value = rtl::UtcDateTimeOf(instant);
  return rtl::FormatDateTime("hh", value) + ":" + rtl::FormatDateTime("nn", value) + ":" +
         rtl::FormatDateTime("ss", value);
}

TEST_F(ZedcfgCue, TellsTheFirstAndTheLastLineAndReturnsAtTheCue) {
  fs::create_directory("a");
  fs::create_directory("b");
  // A start-up time of 1 s: the cue is a second before the instant written. The first line's
  // seconds are counted when it is told, which a loaded machine may put a second later.
  const auto run =
      Run({"write", "--zone", "UTC", "--lead", "4", "--start-delay", "1", "--cue", "a", "b"});
  const long long returned = rtl::SystemClockMicros() / 1000;
  EXPECT_EQ(run.status, 0) << run.err;
  const auto written = WrittenInstant("a");
  // One reading for both cards, so that one cue fits both.
  EXPECT_EQ(WrittenInstant("b"), written);
  EXPECT_TRUE(std::regex_match(
      run.err,
      std::regex(kUnsynchronised + "zedcfg: switch the camera on at " + TimeOfDay(written - 1) +
                 " \\(in [1-3] s\\)\r?\nzedcfg: switch the camera on now( \\(\\d+\\.\\d s "
                 "late\\))?\r?\n")))
      << run.err;
  EXPECT_GE(returned, (written - 1) * 1000);
}

TEST_F(ZedcfgCue, NamesTheNearestSecondForAStartUpInTenths) {
  const auto run =
      Run({"default", "--zone", "UTC+05:45", "--lead", "5", "--start-delay", "1.6", "--cue"});
  EXPECT_EQ(run.status, 0) << run.err;
  // T − 1.6 s is nearest to T − 2 s, on the wall clock of the zone that the file holds.
  const auto writtenWallTime = WrittenInstant(".");
  EXPECT_TRUE(
      std::regex_search(run.err, std::regex("zedcfg: switch the camera on at " +
                                            TimeOfDay(writtenWallTime - 2) + " \\(in [2-4] s\\)")))
      << run.err;
}

TEST_F(ZedcfgCue, IsRefusedBeforeAnythingIsWrittenWithoutTimeForIt) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--cue"},
       "--cue: a lead of 0 s less the start-up time of 0.0 s leaves less than 3 s to the cue"},
      {{"--cue", "--lead", "2"},
       "--cue: a lead of 2 s less the start-up time of 0.0 s leaves less than 3 s to the cue"},
      {{"--cue", "--lead", "20", "--start-delay", "17.1"},
       "--cue: a lead of 20 s less the start-up time of 17.1 s leaves less than 3 s to the cue"},
      {{"--cue", "--lead", "20", "--at", "2026-12-16 10:20:30"},
       "--cue: --at and --lead less the start-up time of 0.0 s leave less than 3 s from now to "
       "the cue"},
      {{"--cue", "--cue", "--lead", "20"}, "--cue: given more than once"},
      {{"--start-delay", "30.1"},
       "--start-delay: \"30.1\" is not a number of seconds from 0 to 30 in tenths at most, such "
       "as 2.5"},
      {{"--start-delay", "2.55"},
       "--start-delay: \"2.55\" is not a number of seconds from 0 to 30 in tenths at most, such "
       "as 2.5"},
      {{"--start-delay", "-1"},
       "--start-delay: \"-1\" is not a number of seconds from 0 to 30 in tenths at most, such "
       "as 2.5"},
  };
  for (const auto& c : cases) {
    for (const auto* command : {"write", "default"}) {
      auto arguments = Join({command}, c.arguments);
      const auto run = Run(arguments);
      EXPECT_EQ(run.status, 2) << c.error;
      EXPECT_EQ(run.out, "") << c.error;
      EXPECT_EQ(run.err, "zedcfg: " + c.error + "\n" + kUsageLine);
    }
  }
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{});
}

#ifndef _WIN32
// A terminal, through script(1): the countdown rewrites one line and rings the bell at the cue.
TEST_F(ZedcfgCue, CountsDownOnOneLineOfATerminal) {
  fs::create_directory("card");
  const auto run = testing_support::RunProgram(
      "/usr/bin/script",
      {"-qec", std::string(ZEDCFG_EXE) + " write --zone UTC --lead 3 --cue card", "/dev/null"});
  EXPECT_EQ(run.status, 0) << run.out;
  const auto written = WrittenInstant("card");
  const std::string at = "zedcfg: switch the camera on at " + TimeOfDay(written);
  EXPECT_TRUE(std::regex_search(
      run.out, std::regex("(\r" + at + " \\(in 3 s\\))?\r" + at + " \\(in 2 s\\)\r" + at +
                          " \\(in 1 s\\)\rzedcfg: switch the camera on now( \\(\\d+\\.\\d s "
                          "late\\))? *\a\r\n$")))
      << run.out;
}

// Started as a shell starts a background job, with SIGINT ignored: Ctrl-C at the terminal is
// not for it, and the countdown goes on to the cue.
TEST_F(ZedcfgCue, KeepsCountingWhenStartedWithCtrlCIgnored) {
  fs::create_directory("card");
  const auto run = testing_support::RunProgram(
      "/usr/bin/timeout",
      {"--preserve-status", "--signal=INT", "1", "/usr/bin/env", "--ignore-signal=INT", ZEDCFG_EXE,
       "write", "--zone", "UTC", "--lead", "3", "--cue", "card"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("zedcfg: switch the camera on now"), std::string::npos) << run.err;
}

// Ctrl-C during the countdown: status 130, and the files stay as they were written.
TEST_F(ZedcfgCue, EndsWith130OnCtrlCAndLeavesTheFiles) {
  fs::create_directory("card");
  const auto run = testing_support::RunProgram(
      "/usr/bin/timeout",
      {"--preserve-status", "--signal=INT", "1.5", "/usr/bin/env", "--default-signal=INT",
       ZEDCFG_EXE, "write", "--zone", "UTC", "--lead", "30", "--cue", "card"});
  EXPECT_EQ(run.status, 130) << run.err;
  EXPECT_EQ(EntriesIn("card"), kBothFiles);
  const auto written = WrittenInstant("card");
  EXPECT_EQ(ReadBytes("card/usercfg.txt"),
            ConfigurationText(
                kDefaultLines,
                settings::DateTimeLine(settings::FieldsOf(rtl::UtcDateTimeOf(written))).substr(9)));
  EXPECT_TRUE(
      std::regex_match(run.err, std::regex(kUnsynchronised + "zedcfg: switch the camera on at " +
                                           TimeOfDay(written) + " \\(in 30 s\\)\n")))
      << run.err;
}

// A process stopped past its cue, as a suspended laptop is, says how late the cue comes.
TEST_F(ZedcfgCue, SaysHowLateACueComesThatTheSystemHeldUp) {
  const auto run = testing_support::RunProgram(
      "/bin/sh", {"-c",
                  "\"$0\" write --zone UTC --lead 3 --cue & pid=$!; sleep 0.5; kill -STOP "
                  "$pid; sleep 4; kill -CONT $pid; wait $pid",
                  ZEDCFG_EXE});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::regex_search(
      run.err, std::regex("\nzedcfg: switch the camera on now \\([1-4]\\.\\d s late\\)\n$")))
      << run.err;
}
#endif

} // namespace

} // namespace cli_tests
