#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ExpectedFiles.h"
#include "support/FileBytes.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace cli_tests {

using testing_support::ConfigurationText;
using testing_support::DefaultConfigurationText;
using testing_support::DefaultSavedChoicesText;
using testing_support::EntriesIn;
using testing_support::OptionLines;
using testing_support::ReadBytes;
using testing_support::SavedChoicesText;
using testing_support::WriteBytes;

// The instant the tests pin with --at, as the command line gives it, as the configuration file
// writes it and as the program reports it.
inline const std::string kAt = "2026-12-16 10:20:30";
inline const std::string kDateTime = "2026/12/16-10:20:30";
inline const std::string kClock = "clock 2026-12-16 10:20:30";

// The line after every usage error.
inline const std::string kUsageLine =
    "usage: zedcfg write|default|show [OPTIONS] [FOLDER...|--cards], zedcfg cards; zedcfg --help "
    "tells more\n";

// Every option other than its group's default, as files, as arguments and as captions.
inline const testing_support::OptionLines kOtherLines{"VideoSize=3", "VideoQuality=1", "Color=2",
                                                      "Flicker=1", "TimeStamp=3"};
inline const std::vector<std::string> kOtherChoices{"--video-size", "720p60", "--quality", "fine",
                                                    "--flicker",    "60hz",   "--color",   "pale",
                                                    "--time-stamp", "disable"};
inline const std::string kOtherCaptions = "720p@60, Fine, 60Hz, Pale, Disable";

inline const testing_support::OptionLines kDefaultLines{"VideoSize=1", "VideoQuality=0", "Color=0",
                                                        "Flicker=0", "TimeStamp=1"};
inline const std::string kDefaultCaptions = "1080p@30, Super Fine, 50Hz, Natural, Enable";

inline const std::vector<std::string> kBothFiles{"Save Config.txt", "usercfg.txt"};

// What the program puts between a folder and a file name when it names the file.
#ifdef _WIN32
inline const std::string kSeparator = "\\";
#else
inline const std::string kSeparator = "/";
#endif

// "card/usercfg.txt" as the program names it.
inline std::string InFolder(const std::string& folder, const std::string& name) {
  return folder + kSeparator + name;
}

// zedcfg as its user runs it: the real program, in a fresh folder that is the working folder.
class Zedcfg : public testing::Test {
protected:
  static testing_support::ProgramRun Run(const std::vector<std::string>& arguments);
  // Concatenation of argument lists.
  static std::vector<std::string> Join(std::vector<std::string> first,
                                       const std::vector<std::string>& second);

  testing_support::TempFolder folder_;
};

} // namespace cli_tests
