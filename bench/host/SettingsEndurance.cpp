// Many compose-write-restore cycles in one process, with the resident set size before the
// first cycle, after it and after the last: memory that grows with the cycles shows here.
//
//   settings_endurance [CYCLES]     prints "key value" lines
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "settings/ConfigurationFiles.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"
#include "support/FakeChoiceWindow.h"
#include "support/TempFolder.h"

namespace {

// VmRSS of /proc/self/status, in KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = -1;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      break;
    }
    status.ignore(4096, '\n');
  }
  return value;
}

// A different set of choices from one cycle to the next, so that every file changes.
settings::ChoiceSet ChoicesOfCycle(long cycle) {
  settings::ChoiceSet choices;
  std::size_t shift = 0;
  for (const auto& group : settings::ChoiceGroups())
    choices[group.group] =
        static_cast<std::size_t>(cycle + static_cast<long>(shift++)) % group.optionCount;
  return choices;
}

} // namespace

int main(int argc, char** argv) {
  const long cycles = argc > 1 ? std::stol(argv[1]) : 10000;
  const testing_support::TempFolder folder;
  const long before = ResidentKiB();
  long afterFirst = before;
  const auto start = std::chrono::steady_clock::now();
  for (long cycle = 0; cycle < cycles; ++cycle) {
    const auto choices = ChoicesOfCycle(cycle);
    settings::WriteConfigurationFiles(settings::kWorkingFolder, choices,
                                      settings::ReadDateTimeFields());
    testing_support::FakeChoiceWindow window;
    settings::RestoreSavedChoices(settings::kWorkingFolder, window);
    if (window.choices != choices) {
      std::fprintf(stderr, "cycle %ld restored other choices than it wrote\n", cycle);
      return 1;
    }
    if (cycle == 0)
      afterFirst = ResidentKiB();
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("cycles %ld\nseconds %.2f\nrss_before_kib %ld\nrss_first_kib %ld\nrss_end_kib %ld\n",
              cycles, elapsed.count(), before, afterFirst, ResidentKiB());
  return 0;
}
