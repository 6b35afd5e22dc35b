// How close zedcfg's cue comes to the moment it names: each run writes a card with --zone UTC,
// a lead and a start-up time, and the moment its last line ("... switch the camera on now")
// arrives on the pipe is read off the same wall clock the camera's clock is set from, against
// T − d, where T is the instant of the DateTime line it wrote. Prints "key value" lines of the
// median and the 95th percentile of |cue − (T − d)| for scripts/bench.
//
//   cli_cue_times CUES FOLDER ZEDCFG
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ArgumentVector.h"

extern char** environ;

namespace {

constexpr int kLead = 4;
constexpr int kStartDelayTenths = 5;

double WallClockMillis() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The instant of the card's DateTime line, in UTC: DateTime=YYYY/MM/DD-HH:MM:SS.
double WrittenMillis(const std::filesystem::path& card) {
  std::ifstream file(card / "usercfg.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const auto line = text.str().substr(text.str().find("DateTime=") + 9, 19);
  std::tm fields{};
  fields.tm_year = std::stoi(line.substr(0, 4)) - 1900;
  fields.tm_mon = std::stoi(line.substr(5, 2)) - 1;
  fields.tm_mday = std::stoi(line.substr(8, 2));
  fields.tm_hour = std::stoi(line.substr(11, 2));
  fields.tm_min = std::stoi(line.substr(14, 2));
  fields.tm_sec = std::stoi(line.substr(17, 2));
  return static_cast<double>(::timegm(&fields)) * 1e3;
}

// |cue − (T − d)| of one run in milliseconds, or a negative number when it failed.
double CueError(const std::string& zedcfg, const std::filesystem::path& card) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0)
    return -1;
  std::vector<std::string> words{zedcfg,
                                 "write",
                                 "--zone",
                                 "UTC",
                                 "--lead",
                                 std::to_string(kLead),
                                 "--start-delay",
                                 std::to_string(kStartDelayTenths / 10) + "." +
                                     std::to_string(kStartDelayTenths % 10),
                                 "--cue",
                                 card.string()};
  auto argv = testing_support::ArgumentVector(words);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t child = 0;
  const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string err;
  double cueAt = -1;
  char buffer[512];
  ssize_t got = 0;
  while (started && (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    const double now = WallClockMillis();
    err.append(buffer, static_cast<std::size_t>(got));
    if (cueAt < 0 && err.find("switch the camera on now") != std::string::npos)
      cueAt = now;
  }
  ::close(pipeEnds[0]);
  int status = 0;
  if (!started || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || cueAt < 0)
    return -1;
  return std::fabs(cueAt - (WrittenMillis(card) - kStartDelayTenths * 100.0));
}

// The value below which `share` of the values lie, nearest rank.
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return values[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s CUES FOLDER ZEDCFG\n", argv[0]);
    return 2;
  }
  const int cues = std::stoi(argv[1]);
  const std::filesystem::path card = std::filesystem::path(argv[2]) / "cue-card";
  std::filesystem::create_directories(card);
  std::vector<double> errors;
  for (int run = 0; run < cues; ++run) {
    const double error = CueError(argv[3], card);
    if (error < 0) {
      std::fprintf(stderr, "cli_cue_times: run %d failed\n", run + 1);
      return 1;
    }
    errors.push_back(error);
  }
  std::printf("cue_zedcfg_median %.2f\ncue_zedcfg_p95 %.2f\n", Percentile(errors, 0.5),
              Percentile(errors, 0.95));
  return 0;
}
