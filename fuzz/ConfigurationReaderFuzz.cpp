// The reader of a written usercfg.txt from arbitrary bytes, held against a naive reading of what
// the program writes: a text is of a kind exactly when it is what that kind's composer makes of
// some choice set and some real date and time, and otherwise it names a line of its own. It
// never reads more than its limit, and closes the file however it ends.
//
// Input: byte 0 picks what "usercfg.txt" is (mostly a file; else missing, a directory, or a file
// that cannot be opened), byte 1 seeds the read lengths (0: full reads); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FileInput.h"
#include "MemoryFileSystem.h"
#include "Require.h"
#include "rtl/Exception.h"
#include "rtl/FileSystem.h"
#include "settings/ConfigurationReader.h"
#include "settings/ConfigurationText.h"

namespace {

using Entry = fuzz::MemoryFileSystem::Entry;
using settings::ConfigurationKind;

constexpr const char* kFileName = "usercfg.txt";

bool IsLeap(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// "yyyy/mm/dd-hh:nn:ss" of a real date of the years 1000 to 9999, read digit by digit.
std::optional<settings::DateTimeFields> NaiveClock(std::string_view text) {
  if (text.size() != 19)
    return std::nullopt;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char expected = std::string_view("0000/00/00-00:00:00")[at];
    const bool digit = text[at] >= '0' && text[at] <= '9';
    if (expected == '0' ? !digit : text[at] != expected)
      return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t length) {
    return std::stoi(std::string(text.substr(at, length)));
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1000 || month < 1 || month > 12 || day < 1 ||
      day > kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0) || number(11, 2) > 23 ||
      number(14, 2) > 59 || number(17, 2) > 59)
    return std::nullopt;
  return settings::DateTimeFields{std::string(text.substr(0, 4)),  std::string(text.substr(5, 2)),
                                  std::string(text.substr(8, 2)),  std::string(text.substr(11, 2)),
                                  std::string(text.substr(14, 2)), std::string(text.substr(17, 2))};
}

// The 19 bytes where `layout` has its clock, in `text`.
std::string_view ClockPlace(std::string_view text, const std::string& layout) {
  const auto at = layout.find("DateTime=") + 9;
  return at + 19 <= text.size() ? text.substr(at, 19) : std::string_view();
}

struct Naive {
  ConfigurationKind kind = ConfigurationKind::Foreign;
  settings::ChoiceSet choices;
};

Naive NaiveKind(std::string_view text) {
  const auto anyClock = settings::FieldsOf({2000, 1, 1, 0, 0, 0});
  for (const auto& choices : settings::AllChoiceSets()) {
    const auto clock =
        NaiveClock(ClockPlace(text, settings::ComposeConfigurationText(choices, anyClock)));
    if (clock && text == settings::ComposeConfigurationText(choices, *clock))
      return {ConfigurationKind::Composed, choices};
  }
  const auto clock =
      NaiveClock(ClockPlace(text, settings::ComposeDefaultConfigurationText(anyClock)));
  if (clock && text == settings::ComposeDefaultConfigurationText(*clock))
    return {ConfigurationKind::Default, settings::DefaultChoiceSet()};
  return {};
}

std::vector<std::string_view> CrLfLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const auto end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos)
      return lines;
    start = end + 2;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [entry, seed, bytes] = fuzz::ReadFileInput(data, size);
  fuzz::MemoryFileSystem files(kFileName, entry, bytes, seed);
  std::optional<settings::ConfigurationReading> reading;
  std::string error;
  {
    rtl::ScopedFileSystem scope(files);
    try {
      reading = settings::ReadConfigurationFile(kFileName);
    } catch (const rtl::EFOpenError& opening) {
      error = opening.Message();
    }
  }
  fuzz::Require(files.OpenFiles() == 0, "the file is closed however the read ends");
  fuzz::Require(files.Changes() == 0, "the reader changes no file");
  fuzz::Require(files.BytesRead() <= settings::kConfigurationReadLimit, "the read is bounded");
  if (entry != Entry::File) {
    fuzz::Require(!reading && error == std::string("Cannot open file ") + kFileName,
                  "an entry that is no file cannot be opened");
    return 0;
  }
  fuzz::Require(reading.has_value(), "a file is read");

  const std::string_view read = bytes.substr(0, settings::kConfigurationReadLimit);
  const bool cut = read.size() == settings::kConfigurationReadLimit;
  const Naive naive = NaiveKind(read);
  if (reading->kind != naive.kind)
    std::fprintf(stderr, "reader: kind %d, naive: kind %d\n", static_cast<int>(reading->kind),
                 static_cast<int>(naive.kind));
  fuzz::Require(reading->kind == naive.kind, "the kind is the naive kind");
  if (naive.kind == ConfigurationKind::Composed) {
    fuzz::Require(reading->choices == naive.choices, "the choices are those it was written for");
    fuzz::Require(settings::ComposeConfigurationText(reading->choices, reading->clock) == read,
                  "the choices and the clock compose the file");
  }
  if (naive.kind == ConfigurationKind::Default)
    fuzz::Require(settings::ComposeDefaultConfigurationText(reading->clock) == read,
                  "the clock composes the default file");
  if (naive.kind != ConfigurationKind::Foreign)
    return 0;

  const auto lines = CrLfLines(read);
  fuzz::Require(reading->line >= 1 && reading->line <= 14 && reading->line <= lines.size() + 1,
                "the line named is a line of the file, or the one after its last");
  if (reading->missing) {
    fuzz::Require(reading->line == lines.size() + 1 && reading->text.empty(),
                  "a missing line follows the last");
  } else {
    fuzz::Require(reading->line <= lines.size() && reading->text == lines[reading->line - 1],
                  "the text named is that line's");
    fuzz::Require(reading->cut == (cut && reading->line == lines.size()),
                  "only the last line read can be cut");
  }
  return 0;
}
