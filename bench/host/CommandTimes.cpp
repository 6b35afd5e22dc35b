// zedcfg write against the minimal C program that writes the same two files, once as it does
// for a card (synced and read back) and once with the temporary file, flush and rename alone:
// each started as a process into a folder of its own, taking turns, timed from just before the
// start to the end of the process. Prints the medians as "key value" lines for scripts/bench.
//
//   cli_command_times RUNS FOLDER ZEDCFG MINIMAL
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ArgumentVector.h"

extern char** environ;

namespace {

// The run time of one process in milliseconds, or a negative number when it failed.
double TimedRun(std::vector<std::string> words) {
  auto argv = testing_support::ArgumentVector(words);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  int status = 0;
  const bool ran = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                   ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return ran ? elapsed.count() : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const auto middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s RUNS FOLDER ZEDCFG MINIMAL\n", argv[0]);
    return 2;
  }
  const int runs = std::stoi(argv[1]);
  const std::filesystem::path root = argv[2];
  const std::string zedcfg = argv[3], minimal = argv[4];
  // The same card written again and again, as a user re-syncs a clock; the first runs warm up.
  struct Command {
    const char* key;
    std::vector<std::string> words;
    std::vector<double> times;
  };
  std::vector<Command> commands = {
      {"cli_zedcfg_ms", {zedcfg, "write", (root / "zedcfg").string()}, {}},
      {"cli_zedcfg_choices_ms",
       {zedcfg, "write", "--video-size", "1080p30", "--quality", "super-fine", "--flicker", "50hz",
        "--color", "natural", "--time-stamp", "enable", (root / "choices").string()},
       {}},
      {"cli_minimal_read_back_ms", {minimal, "--read-back", (root / "read-back").string()}, {}},
      {"cli_minimal_ms", {minimal, (root / "minimal").string()}, {}},
  };
  for (const auto& command : commands)
    std::filesystem::create_directories(command.words.back());
  constexpr int kWarmUp = 3;
  for (int run = 0; run < kWarmUp + runs; ++run)
    for (auto& command : commands) {
      const double time = TimedRun(command.words);
      if (time < 0) {
        std::fprintf(stderr, "%s failed\n", command.words.front().c_str());
        return 1;
      }
      if (run >= kWarmUp)
        command.times.push_back(time);
    }
  for (const auto& command : commands)
    std::printf("%s %.3f\n", command.key, Median(command.times));
  std::printf("cli_runs %d\n", runs);
  return 0;
}
