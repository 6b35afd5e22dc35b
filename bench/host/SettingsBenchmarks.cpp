// Timings of the settings code on the host: each text composed, both files written, and the
// restore from a file of the usual size and from a huge sparse one whose first lines are valid.
// The restore reads only the lines it needs, so the two restore times should nearly agree.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/ConfigurationFiles.h"
#include "settings/ConfigurationText.h"
#include "settings/DateTimeFields.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"
#include "settings/SavedChoicesText.h"
#include "support/FakeChoiceWindow.h"
#include "support/TempFolder.h"

namespace {

const settings::DateTimeFields kFields = settings::FieldsOf({2024, 5, 6, 7, 8, 9});

// Not the defaults, so that the restore has options to select.
settings::ChoiceSet SomeChoices() {
  auto choices = settings::DefaultChoiceSet();
  choices[settings::Group::VideoSize] = 1;
  choices[settings::Group::Color] = 2;
  choices[settings::Group::TimeStamp] = 1;
  return choices;
}

void ComposeConfiguration(benchmark::State& state) {
  const auto choices = SomeChoices();
  for (auto _ : state)
    benchmark::DoNotOptimize(settings::ComposeConfigurationText(choices, kFields));
}
BENCHMARK(ComposeConfiguration);

void ComposeDefaultConfiguration(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(settings::ComposeDefaultConfigurationText(kFields));
}
BENCHMARK(ComposeDefaultConfiguration);

void ComposeSavedChoices(benchmark::State& state) {
  const auto choices = SomeChoices();
  for (auto _ : state)
    benchmark::DoNotOptimize(settings::ComposeSavedChoicesText(choices));
}
BENCHMARK(ComposeSavedChoices);

void ComposeDefaultSavedChoices(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(settings::ComposeDefaultSavedChoicesText());
}
BENCHMARK(ComposeDefaultSavedChoices);

// Both files, each through a flushed temporary file, into a folder of their own.
void WriteBothFiles(benchmark::State& state) {
  const testing_support::TempFolder folder;
  const auto choices = SomeChoices();
  for (auto _ : state)
    settings::WriteConfigurationFiles(settings::kWorkingFolder, choices,
                                      settings::ReadDateTimeFields());
}
BENCHMARK(WriteBothFiles)->Unit(benchmark::kMicrosecond);

// Save Config.txt holding the saved choices; with a `size`, the lines end and the file is
// extended to that size with a hole, which costs no disk space.
std::uintmax_t WriteSavedChoices(std::uintmax_t size) {
  const std::string name(settings::kSavedChoicesFileName);
  {
    std::ofstream file(name, std::ios::binary);
    file << settings::ComposeSavedChoicesText(SomeChoices());
    if (size > 0)
      file << "\r\n";
  }
  if (size > 0)
    std::filesystem::resize_file(name, size);
  return std::filesystem::file_size(name);
}

void Restore(benchmark::State& state, std::uintmax_t size) {
  const testing_support::TempFolder folder;
  const auto bytes = WriteSavedChoices(size);
  for (auto _ : state) {
    testing_support::FakeChoiceWindow window;
    settings::RestoreSavedChoices(settings::kWorkingFolder, window);
    benchmark::DoNotOptimize(window.choices);
    if (window.choices != SomeChoices()) {
      state.SkipWithError("the restore did not select the saved choices");
      break;
    }
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK_CAPTURE(Restore, saved_file, std::uintmax_t{0})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Restore, sparse_1GiB, std::uintmax_t{1} << 30)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
