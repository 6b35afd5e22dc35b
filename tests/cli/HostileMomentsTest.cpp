// zedcfg on Linux at awkward moments, through the real program: a reader of its output that is
// gone, a signal in the middle of a folder's write (strace's fault injection), fifty runs on one
// folder at once, and a full file system whose file is a link to a file elsewhere.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/Zedcfg.h"
#include "support/ArgumentVector.h"

extern char** environ;

namespace cli_tests {
namespace {

namespace fs = std::filesystem;

const std::string kZedcfg = ZEDCFG_EXE;

// Starts `words` with standard output on `out` (a descriptor) and standard error on the file
// `err`; the process's id.
pid_t Start(std::vector<std::string> words, int out, const std::string& err) {
  auto argv = testing_support::ArgumentVector(words);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

int Status(pid_t child) {
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child)
    return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

using ZedcfgMoments = Zedcfg;

// As `zedcfg write a b c | head -1` once head has gone: a pipe that no one reads.
TEST_F(ZedcfgMoments, AClosedPipeCostsOnlyTheOutput) {
  for (const auto* card : {"a", "b", "c"})
    fs::create_directory(card);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  ::close(pipe[0]);
  const pid_t child = Start({kZedcfg, "write", "--at", kAt, "a", "b", "c"}, pipe[1], "err.txt");
  ::close(pipe[1]);
  EXPECT_EQ(Status(child), 1);
  EXPECT_EQ(ReadBytes("err.txt"), "zedcfg: write error: Broken pipe\n");
  for (const auto* card : {"a", "b", "c"}) {
    EXPECT_EQ(ReadBytes(std::string(card) + "/usercfg.txt"),
              ConfigurationText(kDefaultLines, kDateTime))
        << card;
    EXPECT_EQ(EntriesIn(card), kBothFiles) << card;
  }
}

bool StraceWorks() {
  return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0;
}

struct SignalCase {
  const char* name;
  const char* call;   // where strace sends the signal, as the system call is entered
  const char* signal; //
  int status;
};

void PrintTo(const SignalCase& row, std::ostream* out) {
  *out << row.name;
}

const SignalCase kSignals[] = {
    {"InterruptAtTheFirstFlush", "fsync:when=1", "SIGINT", 130},
    {"TerminateAtTheSecondFlush", "fsync:when=2", "SIGTERM", 143},
    {"HangUpAtTheFirstRename", "rename:when=1", "SIGHUP", 129},
    {"InterruptAtTheSecondRename", "rename:when=2", "SIGINT", 130},
    {"TerminateAtTheSync", "syncfs", "SIGTERM", 143},
    {"HangUpAtTheSync", "syncfs", "SIGHUP", 129},
};

class ZedcfgSignals : public Zedcfg, public testing::WithParamInterface<SignalCase> {};

// The folder being written when the signal came is whole, with no temporary file; the next
// folder is not begun; the status tells the signal.
TEST_P(ZedcfgSignals, EndAfterTheFolderTheyCameIn) {
  if (!StraceWorks())
    GTEST_SKIP() << "strace cannot trace here";
  const auto& row = GetParam();
  fs::create_directory("a");
  fs::create_directory("b");
  WriteBytes("a/usercfg.txt", "old");
  const std::string call = row.call;
  const std::string name = call.substr(0, call.find(':'));
  const std::string when = call.find(':') == std::string::npos ? "" : call.substr(call.find(':'));
  // LeakSanitizer cannot work under a tracer: a sanitizer build's zedcfg goes without it here.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  const std::string options =
      "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
  const auto run = testing_support::RunProgram(
      "/usr/bin/strace",
      Join({"-qq", "-o", "/dev/null", "-E", options, "-e", "trace=" + name, "-e",
            "inject=" + name + ":signal=" + row.signal + when, kZedcfg, "write", "--at", kAt},
           {"a", "b"}));
  EXPECT_EQ(run.status, row.status) << run.err;
  EXPECT_EQ(EntriesIn("a"), kBothFiles);
  EXPECT_EQ(ReadBytes("a/usercfg.txt"), ConfigurationText(kDefaultLines, kDateTime));
  EXPECT_EQ(ReadBytes("a/Save Config.txt"), SavedChoicesText(kDefaultLines));
  EXPECT_EQ(EntriesIn("b"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Zedcfg, ZedcfgSignals, testing::ValuesIn(kSignals),
                         [](const auto& param) { return std::string(param.param.name); });

// Each run its own choices and clock, so that a pair of two runs shows.
TEST_F(ZedcfgMoments, FiftyRunsOnOneFolderLeaveAPairOfOneRun) {
  constexpr int kRuns = 50;
  fs::create_directory("card");
  const char* sizes[] = {"1080p30", "720p60"};
  const char* qualities[] = {"super-fine", "fine"};
  const char* colors[] = {"natural", "vivid", "pale"};
  std::vector<pid_t> runs;
  std::vector<std::string> configurations, savedChoices;
  for (int run = 0; run < kRuns; ++run) {
    const std::string second = std::to_string(10 + run);
    const OptionLines lines{"VideoSize=" + std::string(run % 2 ? "3" : "1"),
                            "VideoQuality=" + std::to_string(run / 2 % 2),
                            "Color=" + std::to_string(run / 4 % 3), "Flicker=0", "TimeStamp=1"};
    configurations.push_back(ConfigurationText(lines, "2026/12/16-10:20:" + second));
    savedChoices.push_back(SavedChoicesText(lines));
    runs.push_back(
        Start({kZedcfg, "write", "--video-size", sizes[run % 2], "--quality",
               qualities[run / 2 % 2], "--color", colors[run / 4 % 3], "--flicker", "50hz",
               "--time-stamp", "enable", "--at", "2026-12-16 10:20:" + second, "card"},
              STDERR_FILENO, "/dev/null"));
  }
  for (const pid_t run : runs)
    EXPECT_NE(Status(run), -1);
  EXPECT_EQ(EntriesIn("card"), kBothFiles);
  const auto configuration = ReadBytes("card/usercfg.txt");
  const auto saved = ReadBytes("card/Save Config.txt");
  int from = -1;
  for (int run = 0; run < kRuns; ++run)
    if (configurations[static_cast<std::size_t>(run)] == configuration)
      from = run;
  ASSERT_NE(from, -1) << configuration;
  EXPECT_EQ(saved, savedChoices[static_cast<std::size_t>(from)]) << "the pair of run " << from;
}

// On a full file system (a tmpfs of a private mount namespace), where the old files are
// rewritten in place: a link to a file elsewhere on it, or a second name of one, is not.
TEST_F(ZedcfgMoments, AFullFileSystemsLinkHarmsNothingOutsideTheFolder) {
  if (::geteuid() != 0 || std::system("unshare -m true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "needs root and a mount namespace of its own";
  const std::string script = R"(
set -e
mount -t tmpfs -o size=256k tmpfs "$2"
cd "$2"
mkdir card other
printf 'outside' >other/file.txt
"$1" default --at "$3" card >/dev/null
for kind in own symlink hardlink; do
  cp "card/Save Config.txt" saved.txt
  case $kind in
    own) ;;
    symlink) rm card/usercfg.txt; ln -s ../other/file.txt card/usercfg.txt ;;
    hardlink) rm card/usercfg.txt; ln other/file.txt card/usercfg.txt ;;
  esac
  dd if=/dev/zero of=filler bs=4k 2>/dev/null || true
  set +e
  "$1" write --color vivid --at "$3" card >/dev/null 2>"$4/$kind.err"
  echo $? >"$4/$kind.status"
  set -e
  cp "card/Save Config.txt" "$4/$kind.saved"
  cp other/file.txt "$4/$kind.other"
  ls -A card >"$4/$kind.entries"
  rm -f filler card/usercfg.txt
  printf 'outside' >other/file.txt
  cp saved.txt "card/Save Config.txt"
  "$1" default --at "$3" card >/dev/null
done
)";
  fs::create_directory("mnt");
  fs::create_directory("out");
  const auto run = testing_support::RunProgram(
      "/usr/bin/unshare", {"-m", "--propagation", "private", "sh", "-c", script, "sh", kZedcfg,
                           fs::absolute("mnt").string(), kAt, fs::absolute("out").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const OptionLines vivid{"VideoSize=1", "VideoQuality=0", "Color=1", "Flicker=0", "TimeStamp=1"};
  EXPECT_EQ(ReadBytes("out/own.status"), "0\n") << ReadBytes("out/own.err");
  EXPECT_EQ(ReadBytes("out/own.saved"), SavedChoicesText(vivid));
  for (const auto* kind : {"symlink", "hardlink"}) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(ReadBytes("out/" + std::string(kind) + ".status"), "1\n");
    const auto err = ReadBytes("out/" + std::string(kind) + ".err");
    EXPECT_TRUE(err.starts_with("zedcfg: Cannot write file card/usercfg.txt. ")) << err;
    EXPECT_EQ(ReadBytes("out/" + std::string(kind) + ".other"), "outside");
    EXPECT_EQ(ReadBytes("out/" + std::string(kind) + ".entries"), "Save Config.txt\nusercfg.txt\n");
  }
  EXPECT_EQ(ReadBytes("out/own.other"), "outside");
}

} // namespace
} // namespace cli_tests
