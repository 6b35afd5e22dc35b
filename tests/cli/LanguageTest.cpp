// zedcfg in the language of its environment, as gettext chooses it: its messages change, and
// nothing that scripts or the camera read does.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Zedcfg.h"
#include "texts/LanguageData.h"

namespace cli_tests {
namespace {

namespace fs = std::filesystem;

// gettext's variables for the time of one test, as they were afterwards.
class Locale {
public:
  // Sets the variables that the map names and unsets the others of the four, so that the settings
  // of the machine that runs the test cannot choose the language. A name outside the four is
  // ignored.
  explicit Locale(const std::map<std::string, std::string>& variables) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = std::getenv(name);
      // Kept before the variable changes, and as a copy: the text that getenv points to may go
      // with the next setenv. Nothing stands for a variable that was not set, which is not the
      // same as an empty one.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      const auto value = variables.find(name);
      if (value == variables.end())
        ::unsetenv(name);
      else
        ::setenv(name, value->second.c_str(), 1);
    }
  }
  // A copy would put the old values back a second time, perhaps over those of a later Locale.
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;
  // Puts back what the constructor found. Locales may be nested as long as the inner one ends
  // first, since it restores the values of the outer one.
  ~Locale() {
    for (const auto& [name, value] : saved_)
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
  }

private:
  // One entry for each of the four variables, with no value where it was unset.
  std::map<std::string, std::optional<std::string>> saved_;
};

// LANGUAGE counts in gettext only where the locale is not plain C, hence C.UTF-8 beside it.
const std::map<std::string, std::string> kGerman{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}};
// LANGUAGE still asks for German here: the locale C must win over it.
const std::map<std::string, std::string> kC{{"LANGUAGE", "de"}, {"LANG", "C"}};

using ZedcfgLanguage = Zedcfg;

TEST_F(ZedcfgLanguage, SaysAMissingFolderInGermanAndInEnglishUnderC) {
  {
    // The block ends this Locale before the next one is made, so each saves and restores the
    // values from outside the test.
    Locale german(kGerman);
    const auto run = Run({"write", "--at", kAt, "absent"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "zedcfg: absent: Datei oder Ordner nicht gefunden\n");
  }
  Locale c(kC);
  const auto run = Run({"write", "--at", kAt, "absent"});
  EXPECT_EQ(run.err, "zedcfg: absent: No such file or directory\n");
  // A missing folder is an error in both languages; write does not create it.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{});
}

// Runs the same show twice, first under C and then in German, and compares the two. Of the three
// folders, "card" has a composed configuration, "broken" a foreign one, and "none" is never made,
// so that standard error has something to say too.
TEST_F(ZedcfgLanguage, ShowsAndListsInEnglishWhateverTheLanguage) {
  for (const char* folder : {"card", "broken"})
    fs::create_directory(folder);
  WriteBytes("card/usercfg.txt", ConfigurationText(kOtherLines, kDateTime));
  WriteBytes("card/Save Config.txt", "VideoSize=3\r\nx\r\n");
  WriteBytes("broken/usercfg.txt", "EV=9\r\n");
  const std::vector<std::string> show{"show", "card", "broken", "none"};
  // Declared outside the block, as it must outlive the Locale under which it is filled.
  testing_support::ProgramRun english;
  {
    Locale c(kC);
    english = Run(show);
  }
  Locale german(kGerman);
  const auto run = Run(show);
  EXPECT_EQ(run.out, english.out);
  EXPECT_EQ(run.status, english.status);
  // Equal outputs would prove little if they held no sentence that a catalog could translate; this
  // one is such a sentence.
  EXPECT_NE(run.out.find("not written by this program"), std::string::npos) << run.out;
  // What goes to standard error, for a person, is in German.
  EXPECT_NE(run.err, english.err);
}

// Every language writes the same bytes and the same report as English, and says something of
// its own where English would.
TEST_F(ZedcfgLanguage, WritesTheSameFilesInEveryLanguage) {
  // The English run sets the standard. Its folder starts with the same saved choices as the folder
  // of each language, so a difference afterwards can come only from the language.
  fs::create_directory("english");
  WriteBytes("english/Save Config.txt", SavedChoicesText(kOtherLines));
  // The fixed --at keeps the clock of the computer out of the files; without it the bytes of two
  // runs could differ.
  const auto write = [&](const std::string& folder) {
    return Run({"write", "--color", "vivid", "--lead", "5", "--at", kAt, folder});
  };
  testing_support::ProgramRun english;
  {
    Locale c(kC);
    english = write("english");
  }
  // Stops the test here, because the loop measures each language against this run and cuts the
  // folder's name off its output.
  ASSERT_EQ(english.status, 0) << english.err;
  Locale c(kC);
  for (const auto& language : texts::Languages()) {
    const std::string tag(language.tag);
    const std::string folder = "in-" + tag;
    fs::create_directory(folder);
    WriteBytes(folder + "/Save Config.txt", SavedChoicesText(kOtherLines));
    // Lives for one turn of the loop; its end brings back the C locale set before the loop.
    Locale chosen({{"LANGUAGE", tag}, {"LANG", "C.UTF-8"}});
    const auto run = write(folder);
    EXPECT_EQ(run.status, 0) << tag << ": " << run.err;
    // The report begins with the folder's name, so the 7 characters of "english" are replaced: for
    // the tag "de", "english: ..." becomes "in-de: ...".
    EXPECT_EQ(run.out, folder + english.out.substr(std::string("english").size())) << tag;
    for (const char* name : {"usercfg.txt", "Save Config.txt"})
      EXPECT_EQ(ReadBytes(folder + "/" + name), ReadBytes(std::string("english/") + name))
          << tag << " " << name;
    const auto usage = Run({"frobnicate"});
    EXPECT_EQ(usage.status, 2);
    // Only English may use the English words; elsewhere they would mean that the message was not
    // translated.
    if (tag != "en") {
      EXPECT_EQ(usage.err.find("unknown command"), std::string::npos) << tag << ": " << usage.err;
    }
  }
}

TEST_F(ZedcfgLanguage, HelpKeepsTheOptionsNames) {
  Locale german(kGerman);
  const auto run = Run({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* text :
       {"zedcfg write   [CHOICES] [CLOCK] [FOLDER...]", "--lead SECONDS",
        "--video-size 1080p30|720p60", "--start-delay SECONDS", "--cards", "86400", "UTC+HH:MM"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  // The English heading must be gone: this shows that the help really was German while the names
  // above stayed.
  EXPECT_EQ(run.out.find("commands:"), std::string::npos);
  // No line is longer than a terminal where it can be broken.
  std::size_t start = 0;
  while (start < run.out.size()) {
    const auto end = run.out.find('\n', start);
    const auto line = run.out.substr(start, end - start);
    // Counts characters, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is left
    // out, so "ü" (C3 BC) counts as 1.
    std::size_t characters = 0;
    for (const char c : line)
      characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(characters, 80U) << line;
    start = end + 1;
  }
}

// In the pseudo-language every message is bracketed: one that is not comes from outside the
// catalog.
TEST_F(ZedcfgLanguage, SaysEveryMessageFromTheCatalog) {
  Locale pseudo({{"LANGUAGE", "en-XA"}, {"LANG", "C.UTF-8"}});
  fs::create_directory("card");
  WriteBytes("card/Save Config.txt", "VideoSize=1\r\n");
  // Different sources of messages: an unknown command, a bad number, an unknown zone, a missing
  // folder beside a good one, and a folder where none is taken.
  const std::vector<std::vector<std::string>> runs{{"frobnicate"},
                                                   {"write", "--lead", "x"},
                                                   {"write", "--zone", "Mars/Base"},
                                                   {"write", "--at", kAt, "absent", "card"},
                                                   {"cards", "folder"}};
  for (const auto& arguments : runs) {
    const auto run = Run(arguments);
    std::size_t start = 0;
    while (start < run.err.size()) {
      const auto end = run.err.find('\n', start);
      const auto line = run.err.substr(start, end - start);
      // U+27E6 is the opening bracket. It is looked for anywhere in the line, since "zedcfg: " and
      // the like may stand before it.
      EXPECT_NE(line.find("\u27E6"), std::string::npos) << line;
      start = end + 1;
    }
  }
}

} // namespace
} // namespace cli_tests
