// Folders as users have them: names in any script, long paths, and cards that are not there.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Zedcfg.h"
#include "rtl/SysError.h"
#include "support/ErrorCodes.h"
#include "support/ForeignNames.h"
#include "support/Utf8Path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace cli_tests {
namespace {

namespace fs = std::filesystem;
using testing_support::Utf8Path;
using testing_support::Utf8Text;

void ExpectFiles(const fs::path& card, const OptionLines& lines, const std::string& dateTime) {
  EXPECT_EQ(ReadBytes(card / "usercfg.txt"), ConfigurationText(lines, dateTime));
  EXPECT_EQ(ReadBytes(card / "Save Config.txt"), SavedChoicesText(lines));
}

void ExpectCard(const fs::path& card, const OptionLines& lines, const std::string& dateTime) {
  EXPECT_EQ(EntriesIn(card), kBothFiles) << Utf8Text(card);
  ExpectFiles(card, lines, dateTime);
}

using testing_support::ForeignName;

// Each a name that an 8-bit code page of Windows cannot hold, or holds in another byte than
// UTF-8 has.
const ForeignName kNames[] = {
    testing_support::kLatinName,
    testing_support::kPolishName,
    testing_support::kCyrillicName,
    testing_support::kBeyondTheBasicPlaneName,
};

class FolderNames : public Zedcfg, public testing::WithParamInterface<ForeignName> {};

TEST_P(FolderNames, AreWrittenShownAndRestoredUnderTheirOwnName) {
  const std::string card = GetParam().folder;
  fs::create_directory(Utf8Path(card));

  auto run = Run(Join({"write", "--at", kAt, card}, kOtherChoices));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, card + ": " + kOtherCaptions + "; " + kClock + "\n");
  EXPECT_EQ(run.err, "");
  ExpectCard(Utf8Path(card), kOtherLines, kDateTime);
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{card});

  run = Run({"show", card});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, InFolder(card, "usercfg.txt: ") + kOtherCaptions + "; " + kClock + "\n" +
                         InFolder(card, "Save Config.txt: ") + kOtherCaptions + "\n");

  // No choices given: those of the folder's own saved choices.
  run = Run({"write", "--at", "2027-01-01 00:00:00", card});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, card + ": " + kOtherCaptions + "; clock 2027-01-01 00:00:00\n");
  ExpectCard(Utf8Path(card), kOtherLines, "2027/01/01-00:00:00");
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, FolderNames, testing::ValuesIn(kNames),
                         [](const auto& param) { return std::string(param.param.name); });

using ZedcfgFolders = Zedcfg;

// Code page 1252's best fit for "Łódź" is "Lódz": a different folder, which a name passed
// through that code page would find.
TEST_F(ZedcfgFolders, WritesIntoTheFolderNamedNotIntoALookAlike) {
  const std::string polish = kNames[1].folder;
  const std::string lookAlike = std::string("L\xC3\xB3") + "dz";
  fs::create_directory(Utf8Path(polish));
  fs::create_directory(Utf8Path(lookAlike));
  const std::string card = Utf8Text(folder_.Path() / Utf8Path(polish));

  const auto run = Run({"default", "--at", kAt, card});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, card + ": default configuration; " + kClock + "\n");
  EXPECT_EQ(ReadBytes(Utf8Path(polish) / "usercfg.txt"), DefaultConfigurationText(kDateTime));
  EXPECT_EQ(ReadBytes(Utf8Path(polish) / "Save Config.txt"), DefaultSavedChoicesText());
  EXPECT_EQ(EntriesIn(Utf8Path(lookAlike)), std::vector<std::string>{});
}

// A folder may be named like a command, or like an option that the command takes: after the
// command, the one is a folder, and after "--", the other too.
TEST_F(ZedcfgFolders, NamedLikeACommandOrAnOptionAreFolders) {
  const std::vector<std::string> folders = {"write", "default", "show", "cards", "--lead"};
  for (const auto& folder : folders)
    fs::create_directory(folder);
  const auto run =
      Run(Join({"write", "--at", kAt, "default", "show", "write", "cards", "--"}, {"--lead"}));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const auto& folder : folders)
    ExpectCard(folder, kDefaultLines, kDateTime);
  EXPECT_EQ(Run({"show", "write", "--", "--lead"}).status, 0);
}

// The test's own file calls need the long form of such a path on Windows; even so, the C
// runtime under them lists no such folder, so the test reads the files it expects by name.
fs::path LongForm(const fs::path& path) {
#ifdef _WIN32
  return L"\\\\?\\" + path.wstring();
#else
  return path;
#endif
}

TEST_F(ZedcfgFolders, TakeAnAbsolutePathOfMoreThan300Characters) {
  const fs::path top = folder_.Path() / std::string(100, 'a');
  const fs::path card = top / std::string(100, 'b') / std::string(100, 'c');
  const std::string name = Utf8Text(card);
  ASSERT_GT(name.size(), 300u);
  fs::create_directories(LongForm(card));

  auto run = Run(Join({"write", "--at", kAt, name}, kOtherChoices));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, name + ": " + kOtherCaptions + "; " + kClock + "\n");
  ExpectFiles(LongForm(card), kOtherLines, kDateTime);

  // Again, so that both files are replaced, not only created.
  run = Run({"write", "--at", kAt, name});
  EXPECT_EQ(run.status, 0) << run.err;
  ExpectFiles(LongForm(card), kOtherLines, kDateTime);

  run = Run({"show", name});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, InFolder(name, "usercfg.txt: ") + kOtherCaptions + "; " + kClock + "\n" +
                         InFolder(name, "Save Config.txt: ") + kOtherCaptions + "\n");
  for (const auto& entry :
       {card / "usercfg.txt", card / "Save Config.txt", card, card.parent_path(), top})
    EXPECT_TRUE(fs::remove(LongForm(entry))) << Utf8Text(entry);
}

// A card that is not there, or is no folder, is named once with the system's reason, and the
// folders beside it are handled as ever.
struct AbsentCase {
  const char* name;
  std::string folder;
  std::string reason; // the system's text here
};

void PrintTo(const AbsentCase& row, std::ostream* out) {
  *out << row.name;
}

#ifdef _WIN32
const AbsentCase kAbsent[] = {
    {"Missing", "gone", rtl::SysErrorMessage(testing_support::kNoEntryError)},
    {"RegularFile", "file.txt", rtl::SysErrorMessage(ERROR_DIRECTORY)},
};
#else
const AbsentCase kAbsent[] = {
    {"Missing", "gone", "No such file or directory"},
    {"RegularFile", "file.txt", "Not a directory"},
    {"BelowARegularFile", "file.txt/card", "Not a directory"},
};
#endif

struct CommandCase {
  std::vector<std::string> words;
  std::string goodLine; // what it says of a folder "good" that it handles
};

const CommandCase kCommands[] = {
    {{"write", "--at", kAt}, "good: " + kDefaultCaptions + "; " + kClock + "\n"},
    {{"default", "--at", kAt}, "good: default configuration; " + kClock + "\n"},
    {{"show"},
     InFolder("good", "usercfg.txt: missing\n") +
         InFolder("good", "Save Config.txt: missing: defaults\n")},
};

class AbsentFolders : public Zedcfg, public testing::WithParamInterface<AbsentCase> {};

TEST_P(AbsentFolders, AreNamedOnceWithTheSystemsReasonForEveryCommand) {
  const auto& row = GetParam();
  WriteBytes("file.txt", "not a card");
  for (const auto& command : kCommands) {
    fs::remove_all("good");
    fs::create_directory("good");
    const auto run = Run(Join(command.words, {"good", row.folder, "good"}));
    EXPECT_EQ(run.status, 1) << command.words.front();
    EXPECT_EQ(run.out, command.goodLine + command.goodLine);
    EXPECT_EQ(run.err, "zedcfg: " + row.folder + ": " + row.reason + "\n");
    EXPECT_EQ(folder_.Entries(), (std::vector<std::string>{"file.txt", "good"}));
    EXPECT_EQ(ReadBytes("file.txt"), "not a card");
  }
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, AbsentFolders, testing::ValuesIn(kAbsent),
                         [](const auto& param) { return std::string(param.param.name); });

#ifdef _WIN32
// A name in the system's UTF-16 may hold half of a surrogate pair, which UTF-8 cannot carry:
// read as U+FFFD it would name another folder, which may well be there. Such a name is
// refused as a usage error, before anything is written anywhere.
TEST_F(ZedcfgFolders, RefuseANameWithALoneSurrogateRatherThanUseAnotherFolder) {
  const std::string replaced = "card\xEF\xBF\xBD";
  fs::create_directory(Utf8Path(replaced));
  fs::create_directory("good");
  // Each surrogate encoded on its own, which the test's runner passes as a lone one.
  const struct {
    const char* name;
    std::string halves;
  } kHalves[] = {
      {"high alone", "\xED\xA0\x80"},
      {"low alone", "\xED\xB0\x80"},
      {"a pair the wrong way round", "\xED\xB0\x80\xED\xA0\x80"},
  };
  for (const auto& half : kHalves) {
    for (const auto& command : kCommands) {
      const auto run = Run(Join(command.words, {"good", "card" + half.halves}));
      EXPECT_EQ(run.status, 2) << half.name << ", " << command.words.front();
      EXPECT_EQ(run.out, "") << half.name;
      const std::string shown = half.halves.size() == 3 ? replaced : replaced + "\xEF\xBF\xBD";
      EXPECT_EQ(run.err, "zedcfg: " + shown +
                             ": not a name zedcfg can use: it holds half of a UTF-16 surrogate "
                             "pair (shown as U+FFFD)\n" +
                             kUsageLine)
          << half.name;
    }
  }
  EXPECT_TRUE(fs::is_empty(Utf8Path(replaced)));
  EXPECT_TRUE(fs::is_empty("good"));
}
#endif

#ifndef _WIN32
// Root reads every folder: the program runs as nobody then, who may read the folder beside.
testing_support::ProgramRun RunWithoutPrivileges(const std::vector<std::string>& arguments) {
  if (::geteuid() != 0)
    return testing_support::RunProgram(ZEDCFG_EXE, arguments);
  std::vector<std::string> words{"--reuid=65534", "--regid=65534", "--clear-groups", ZEDCFG_EXE};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return testing_support::RunProgram("/usr/bin/setpriv", words);
}

TEST_F(ZedcfgFolders, NameAFolderTheyMayNotRead) {
  fs::create_directory("good");
  WriteBytes("good/usercfg.txt", DefaultConfigurationText(kDateTime));
  fs::create_directory("locked");
  fs::permissions("locked", fs::perms::owner_write | fs::perms::owner_exec);

  auto run = RunWithoutPrivileges({"show", "locked", "good"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "good/usercfg.txt: default configuration; " + kClock +
                         "\ngood/Save Config.txt: missing: defaults\n");
  EXPECT_EQ(run.err, "zedcfg: locked: Permission denied\n");

  run = RunWithoutPrivileges({"write", "locked"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "zedcfg: locked: Permission denied\n");
  fs::permissions("locked", fs::perms::owner_all);
  EXPECT_EQ(EntriesIn("locked"), std::vector<std::string>{});
}
#endif

} // namespace
} // namespace cli_tests
