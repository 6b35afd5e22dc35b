#include "settings/ConfigurationReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/File.h"
#include "settings/ConfigurationText.h"

namespace settings {

namespace {

// Both files put CR LF between lines; any other break is part of a line.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const auto end = text.find("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos)
      return lines;
    text.remove_prefix(end + 2);
  }
}

// The clock of the first line that reads as a DateTime line, a break after it allowed; in a file
// of either kind that is the clock's own line.
std::optional<DateTimeFields> ClockOf(const std::vector<std::string_view>& lines) {
  for (const auto line : lines)
    if (auto clock = ParseDateTimeLine(line.substr(0, line.find('\n'))))
      return clock;
  return std::nullopt;
}

// A text the program could have written with that clock.
struct Candidate {
  ConfigurationKind kind;
  ChoiceSet choices;
  std::string text;
  std::vector<std::string_view> lines;
};

} // namespace

ConfigurationReading ReadConfigurationText(std::string_view text, bool cut) {
  const auto lines = LinesOf(text);
  // Any clock will do when no line holds one: then no candidate can match the clock's line.
  const DateTimeFields clock = ClockOf(lines).value_or(FieldsOf({1000, 1, 1, 0, 0, 0}));

  // Rather than a second description of the layout, the texts the composers would write for
  // this clock, held against the file line by line.
  std::vector<Candidate> candidates;
  for (const auto& choices : AllChoiceSets())
    candidates.push_back(
        {ConfigurationKind::Composed, choices, ComposeConfigurationText(choices, clock), {}});
  candidates.push_back(
      {ConfigurationKind::Default, DefaultChoiceSet(), ComposeDefaultConfigurationText(clock), {}});
  for (auto& candidate : candidates)
    candidate.lines = LinesOf(candidate.text);

  ConfigurationReading reading;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    std::erase_if(candidates, [&](const Candidate& candidate) {
      return at >= candidate.lines.size() || candidate.lines[at] != lines[at];
    });
    if (candidates.empty()) {
      reading.line = at + 1;
      reading.text = lines[at];
      reading.cut = cut && at + 1 == lines.size();
      return reading;
    }
  }
  const auto complete = std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) {
    return c.lines.size() == lines.size();
  });
  if (complete == candidates.end()) {
    reading.line = lines.size() + 1;
    reading.missing = true;
    return reading;
  }
  reading.kind = complete->kind;
  reading.choices = complete->choices;
  reading.clock = clock;
  return reading;
}

ConfigurationReading ReadConfigurationFile(const std::string& name) {
  rtl::File file(rtl::FileOpenRead(name));
  if (!file.IsOpen())
    throw rtl::EFOpenError("Cannot open file " + name);
  std::string text(kConfigurationReadLimit, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const int count = rtl::FileRead(file.Handle(), text.data() + length,
                                    static_cast<int>(text.size() - length));
    if (count < 0)
      throw rtl::EReadError("Cannot read file " + name);
    if (count == 0)
      break;
    length += static_cast<std::size_t>(count);
  }
  text.resize(length);
  return ReadConfigurationText(text, length == kConfigurationReadLimit);
}

} // namespace settings
