// The restore of saved choices from arbitrary bytes, held against a naive reading of its rules:
// the same options selected in the same order, the title set or not, the same error with the
// same message. The file lives in memory; reads come back in random lengths.
//
// Input: byte 0 picks what "Save Config.txt" is (mostly a file; else missing, a directory, or a
// file that cannot be opened), byte 1 seeds the read lengths (0: full reads); the rest is the
// file's content.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FileInput.h"
#include "MemoryFileSystem.h"
#include "NaiveLines.h"
#include "Require.h"
#include "rtl/Exception.h"
#include "rtl/FileSystem.h"
#include "settings/ChoiceWindow.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"

namespace {

using settings::Group;
using Entry = fuzz::MemoryFileSystem::Entry;

constexpr const char* kFileName = "Save Config.txt";
constexpr const char* kTitle = "Derira ZED Setup Ver1.0";

enum class Error { None, FOpen, StringList, Other };

struct Outcome {
  std::vector<std::pair<Group, std::size_t>> selected;
  std::optional<std::string> title;
  Error error = Error::None;
  std::string message;

  bool operator==(const Outcome&) const = default;
};

class RecordingWindow final : public settings::ChoiceWindow {
public:
  explicit RecordingWindow(Outcome& outcome) : outcome_(outcome) {}
  void SelectOption(Group group, std::size_t option) override {
    outcome_.selected.emplace_back(group, option);
  }
  void SetTitle(const std::string& title) override { outcome_.title = title; }

private:
  Outcome& outcome_;
};

// The groups in the order they are handled, each with its line and its option lines in
// option order.
struct Step {
  Group group;
  std::size_t line;
  std::vector<std::string> options;
};
const std::vector<Step> kSteps = {
    {Group::VideoSize, 0, {"VideoSize=1", "VideoSize=3"}},
    {Group::TimeStamp, 4, {"TimeStamp=1", "TimeStamp=3"}},
    {Group::VideoQuality, 1, {"VideoQuality=0", "VideoQuality=1"}},
    {Group::Flicker, 3, {"Flicker=0", "Flicker=1"}},
    {Group::Color, 2, {"Color=0", "Color=1", "Color=2"}},
};

Outcome NaiveRestore(Entry entry, std::string_view bytes) {
  Outcome outcome;
  if (entry == Entry::Missing || entry == Entry::Directory)
    return outcome;
  if (entry == Entry::Unopenable) {
    outcome.error = Error::FOpen;
    outcome.message = std::string("Cannot open file ") + kFileName;
    return outcome;
  }
  const auto lines = fuzz::NaiveLines(bytes);
  for (const auto& step : kSteps) {
    if (step.line >= lines.size()) {
      outcome.error = Error::StringList;
      outcome.message = "List index out of bounds (" + std::to_string(step.line) + ")";
      return outcome;
    }
    for (std::size_t option = 0; option < step.options.size(); ++option)
      if (lines[step.line] == step.options[option]) {
        outcome.selected.emplace_back(step.group, option);
        break;
      }
  }
  outcome.title = kTitle;
  return outcome;
}

Outcome RealRestore(fuzz::MemoryFileSystem& files) {
  Outcome outcome;
  rtl::ScopedFileSystem scope(files);
  RecordingWindow window(outcome);
  try {
    settings::RestoreSavedChoices(settings::kWorkingFolder, window);
  } catch (const rtl::EFOpenError& error) {
    outcome.error = Error::FOpen;
    outcome.message = error.Message();
  } catch (const rtl::EStringListError& error) {
    outcome.error = Error::StringList;
    outcome.message = error.Message();
  } catch (const rtl::Exception& error) {
    outcome.error = Error::Other;
    outcome.message = error.Message();
  }
  return outcome;
}

void Print(const char* who, const Outcome& outcome) {
  std::fprintf(stderr, "%s: error %d \"%s\", title %s, selected", who,
               static_cast<int>(outcome.error), outcome.message.c_str(),
               outcome.title ? outcome.title->c_str() : "(unchanged)");
  for (const auto& [group, option] : outcome.selected)
    std::fprintf(stderr, " %d:%zu", static_cast<int>(group), option);
  std::fprintf(stderr, "\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [entry, seed, bytes] = fuzz::ReadFileInput(data, size);
  fuzz::MemoryFileSystem files(kFileName, entry, bytes, seed);
  const Outcome real = RealRestore(files);
  const Outcome naive = NaiveRestore(entry, bytes);
  if (!(real == naive)) {
    Print("restore", real);
    Print("naive  ", naive);
  }
  fuzz::Require(real == naive, "restore = naive restore");
  fuzz::Require(files.OpenFiles() == 0, "the file is closed however the restore ends");
  fuzz::Require(files.Changes() == 0, "the restore changes no file");
  return 0;
}
