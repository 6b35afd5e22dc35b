#include "support/RunProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "support/ArgumentVector.h"

extern char** environ;

namespace testing_support {

namespace {

using TemporaryFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string Contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
    text.append(buffer, count);
  return text;
}

} // namespace

std::string BuiltProgram(std::string_view path) {
  return std::string(path);
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  return RunProgramInto("", program, arguments);
}

ProgramRun RunProgramInto(const std::string& output, const std::string& program,
                          const std::vector<std::string>& arguments) {
  ProgramRun run;
  // Files rather than pipes: the program can write as much as it likes before it is waited for.
  const TemporaryFile out(std::tmpfile(), &std::fclose), err(std::tmpfile(), &std::fclose);
  if (!out || !err) {
    ADD_FAILURE() << "no temporary file for the output of " << program;
    return run;
  }
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  auto argv = ArgumentVector(words);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (output.empty())
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);
  // The program starts as from a shell at a terminal, whatever the tests were started from: a
  // runner started in the background or under nohup ignores SIGINT or SIGHUP, which a child
  // would inherit, and one under a tool such as valgrind may hold signals blocked.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const int failed =
      posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(failed);
    return run;
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "cannot wait for " << program;
    return run;
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = Contents(out.get());
  run.err = Contents(err.get());
  return run;
}

} // namespace testing_support
