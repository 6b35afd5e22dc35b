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

// A text the program writes, line by line, with its clock left open: rather than a second
// description of the layout, what the composers make of every choice set.
struct Candidate {
  ConfigurationKind kind;
  ChoiceSet choices;
  std::vector<std::string> lines;
  std::size_t clockLine = 0;           // where the DateTime line stands
  std::string beforeClock, afterClock; // the rest of that line

  bool Matches(std::size_t at, std::string_view line, std::string_view dateTimeLine) const {
    if (at >= lines.size())
      return false;
    if (at != clockLine)
      return line == lines[at];
    return !dateTimeLine.empty() &&
           line.size() == beforeClock.size() + dateTimeLine.size() + afterClock.size() &&
           line.starts_with(beforeClock) && line.ends_with(afterClock) &&
           line.substr(beforeClock.size(), dateTimeLine.size()) == dateTimeLine;
  }
};

const std::vector<Candidate>& Candidates() {
  static const std::vector<Candidate> candidates = [] {
    // Any clock will do: its line occurs nowhere else in the texts.
    const auto clock = FieldsOf({1000, 1, 1, 0, 0, 0});
    const std::string dateTimeLine = DateTimeLine(clock);
    std::vector<Candidate> all;
    const auto add = [&](ConfigurationKind kind, const ChoiceSet& choices,
                         const std::string& text) {
      Candidate candidate{kind, choices, {}, 0, {}, {}};
      for (const auto line : LinesOf(text)) {
        if (const auto at = line.find(dateTimeLine); at != std::string_view::npos) {
          candidate.clockLine = candidate.lines.size();
          candidate.beforeClock = line.substr(0, at);
          candidate.afterClock = line.substr(at + dateTimeLine.size());
        }
        candidate.lines.emplace_back(line);
      }
      all.push_back(std::move(candidate));
    };
    for (const auto& choices : AllChoiceSets())
      add(ConfigurationKind::Composed, choices, ComposeConfigurationText(choices, clock));
    add(ConfigurationKind::Default, DefaultChoiceSet(), ComposeDefaultConfigurationText(clock));
    return all;
  }();
  return candidates;
}

} // namespace

ConfigurationReading ReadConfigurationText(std::string_view text, bool cut) {
  const auto lines = LinesOf(text);
  const auto clock = ClockOf(lines);
  const std::string dateTimeLine = clock ? DateTimeLine(*clock) : std::string();

  std::vector<const Candidate*> candidates;
  for (const auto& candidate : Candidates())
    candidates.push_back(&candidate);
  ConfigurationReading reading;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    std::erase_if(candidates, [&](const Candidate* candidate) {
      return !candidate->Matches(at, lines[at], dateTimeLine);
    });
    if (candidates.empty()) {
      reading.line = at + 1;
      reading.text = lines[at];
      reading.cut = cut && at + 1 == lines.size();
      return reading;
    }
  }
  const auto complete = std::find_if(candidates.begin(), candidates.end(), [&](const auto* c) {
    return c->lines.size() == lines.size();
  });
  if (complete == candidates.end()) {
    reading.line = lines.size() + 1;
    reading.missing = true;
    return reading;
  }
  reading.kind = (*complete)->kind;
  reading.choices = (*complete)->choices;
  reading.clock = *clock;
  return reading;
}

std::string ReadConfigurationStart(const std::string& name) {
  const rtl::File file = rtl::OpenForReading(name);
  std::string text(kConfigurationReadLimit, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const std::size_t count =
        rtl::ReadPiece(file, text.data() + length, text.size() - length, name);
    if (count == 0)
      break;
    length += count;
  }
  text.resize(length);
  return text;
}

ConfigurationReading ReadConfigurationPrefix(std::string_view start) {
  return ReadConfigurationText(start.substr(0, kConfigurationReadLimit),
                               start.size() >= kConfigurationReadLimit);
}

ConfigurationReading ReadConfigurationFile(const std::string& name) {
  return ReadConfigurationPrefix(ReadConfigurationStart(name));
}

} // namespace settings
