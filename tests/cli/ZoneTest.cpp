// --zone and --at through the real program: every row of the table shared with the page.
#include <filesystem>

#include "cli/Zedcfg.h"
#include "rtl/TimeZone.h"
#include "support/ZoneCases.h"

namespace cli_tests {

namespace {

namespace fs = std::filesystem;

using ZedcfgZones = Zedcfg;

// "DateTime=2026/03/29-03:00:05" as the report's "clock 2026-03-29 03:00:05".
std::string ClockOf(const std::string& dateTime) {
  std::string clock = "clock " + dateTime.substr(9);
  clock[10] = '-';
  clock[13] = '-';
  clock[16] = ' ';
  return clock;
}

TEST_F(ZedcfgZones, WriteEveryRowOfTheZoneTableByteForByte) {
  for (const auto& row : testing_support::ZoneCases()) {
    const auto name = testing_support::CaseName(row);
    fs::remove_all("card");
    fs::create_directory("card");
    const auto run = Run(
        {"write", "--zone", row.zone, "--at", row.at, "--lead", std::to_string(row.lead), "card"});
    if (!rtl::FindTimeZone(row.zone)) {
      // Zone names where the system has no database of them.
      EXPECT_EQ(run.status, 2) << name;
      EXPECT_EQ(run.err, "zedcfg: --zone: unknown zone \"" + row.zone + "\" (UTC, UTC+HH:MM or " +
                             "UTC-HH:MM; zone names are not known on Windows)\n" + kUsageLine)
          << name;
    } else if (row.skipped) {
      EXPECT_EQ(run.status, 2) << name;
      EXPECT_EQ(run.err, "zedcfg: --at: \"" + row.at + "\" is a time that the clocks of " +
                             row.zone + " skip\n" + kUsageLine)
          << name;
    } else {
      EXPECT_EQ(run.status, 0) << name << ": " << run.err;
      EXPECT_EQ(run.out, "card: " + kDefaultCaptions + "; " + ClockOf(row.dateTime) + "\n") << name;
      EXPECT_EQ(ReadBytes("card/usercfg.txt"),
                ConfigurationText(kDefaultLines, row.dateTime.substr(9)))
          << name;
      continue;
    }
    EXPECT_EQ(EntriesIn("card"), std::vector<std::string>{}) << name;
  }
}

TEST_F(ZedcfgZones, TakeFixedOffsetsOnEverySystem) {
  // 15 s after 23:59:50 in a zone of a fixed offset, whatever the computer's zone.
  for (const auto* zone : {"UTC", "UTC+05:45", "UTC-03:30", "UTC+14:00", "UTC-12:00"}) {
    const auto run =
        Run({"default", "--zone", zone, "--at", "2026-12-31 23:59:50", "--lead", "15"});
    EXPECT_EQ(run.status, 0) << zone << ": " << run.err;
    EXPECT_EQ(run.out, ".: default configuration; clock 2027-01-01 00:00:05\n") << zone;
  }
}

TEST_F(ZedcfgZones, RefuseAnUnknownZoneByName) {
  const std::string forms = rtl::SystemZoneNamesKnown()
                                ? "UTC, UTC+HH:MM, UTC-HH:MM or a zone of the system's database "
                                  "such as Europe/Berlin"
                                : "UTC, UTC+HH:MM or UTC-HH:MM; zone names are not known on "
                                  "Windows";
  for (const auto* zone : {"Mars/Olympus_Mons", "UTC+15:00", "UTC+5:45", "utc", "Europe/",
                           "../../../etc/passwd", "zone.tab"}) {
    const auto run = Run({"write", "--zone", zone});
    EXPECT_EQ(run.status, 2) << zone;
    EXPECT_EQ(run.out, "") << zone;
    EXPECT_EQ(run.err, "zedcfg: --zone: unknown zone \"" + std::string(zone) + "\" (" + forms +
                           ")\n" + kUsageLine)
        << zone;
  }
  EXPECT_EQ(Run({"write", "--zone"}).err, "zedcfg: --zone: missing value\n" + kUsageLine);
  EXPECT_EQ(Run({"write", "--zone", "UTC", "--zone=UTC"}).err,
            "zedcfg: --zone: given more than once\n" + kUsageLine);
  EXPECT_EQ(Run({"show", "--zone", "UTC"}).status, 2);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{});
}

} // namespace

} // namespace cli_tests
