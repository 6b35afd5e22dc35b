#include "settings/CardReport.h"

#include <algorithm>
#include <string_view>

#include "rtl/ErrorText.h"
#include "rtl/Exception.h"
#include "rtl/HexDigit.h"
#include "settings/RestoreSavedChoices.h"

namespace settings {

namespace {

constexpr std::size_t kShownLineBytes = 40;

// The caption without the blank that " Disable" starts with on the window.
std::string_view Caption(settings::Group group, std::size_t option) {
  auto caption = settings::GroupOf(group).options.at(option).caption;
  caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
  return caption;
}

template <typename Describe> std::string EachGroup(Describe describe) {
  std::string text;
  for (const auto& group : settings::ChoiceGroups())
    text.append(text.empty() ? "" : ", ").append(describe(group.group));
  return text;
}

// A line of a foreign file, quoted so that no byte of it can garble the terminal.
std::string Quoted(std::string_view line, bool cut) {
  std::string text = "\"";
  for (std::size_t at = 0; at < line.size() && at < kShownLineBytes; ++at) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte == '"' || byte == '\\') {
      text += '\\';
      text += static_cast<char>(byte);
    } else if (byte == '\r') {
      text += "\\r";
    } else if (byte == '\n') {
      text += "\\n";
    } else if (byte < 0x20 || byte >= 0x7F) {
      text.append("\\x").append(rtl::HexByte(byte, true));
    } else {
      text += static_cast<char>(byte);
    }
  }
  text += '"';
  if (cut || line.size() > kShownLineBytes)
    text += "...";
  return text;
}

} // namespace

std::string ChoicesText(const settings::ChoiceSet& choices) {
  return EachGroup(
      [&](settings::Group group) { return std::string(Caption(group, choices[group])); });
}

std::string RestoredChoicesText(const settings::ChoiceSetHolder& holder) {
  return EachGroup([&](settings::Group group) {
    return std::string(Caption(group, holder.Choices()[group])) +
           (holder.Selected(group) ? "" : " (default)");
  });
}

std::string DateTimeText(const settings::DateTimeFields& fields) {
  return fields.year + "-" + fields.month + "-" + fields.day + " " + fields.hour + ":" +
         fields.minute + ":" + fields.second;
}

std::string ComposedText(const settings::ChoiceSet& choices,
                         const settings::DateTimeFields& clock) {
  return ChoicesText(choices) + "; clock " + DateTimeText(clock);
}

std::string DefaultText(const settings::DateTimeFields& clock) {
  return "default configuration; clock " + DateTimeText(clock);
}

std::string ReadingText(const settings::ConfigurationReading& reading) {
  switch (reading.kind) {
  case settings::ConfigurationKind::Composed:
    return ComposedText(reading.choices, reading.clock);
  case settings::ConfigurationKind::Default:
    return DefaultText(reading.clock);
  case settings::ConfigurationKind::Foreign:
    break;
  }
  const std::string line = std::to_string(reading.line);
  return "not written by this program: " +
         (reading.missing ? "ends before line " + line
                          : "line " + line + " " + Quoted(reading.text, reading.cut));
}

namespace {

// The line of `name` with what `describe` says of it, or the error it throws.
template <typename Describe> FileReport Report(std::string_view name, Describe describe) {
  FileReport report;
  std::string text;
  try {
    text = describe(report.good);
  } catch (const rtl::Exception& error) {
    report.error = rtl::ErrorDisplayText(error.Message());
    report.good = false;
    text = report.error;
  }
  report.line = std::string(name) + ": " + text;
  return report;
}

} // namespace

FileReport ReportConfiguration(std::string_view name, const FetchConfigurationStart& fetch) {
  return Report(name, [&](bool& good) {
    const auto start = fetch();
    if (!start) {
      good = false;
      return std::string(kMissingConfiguration);
    }
    const auto reading = ReadConfigurationPrefix(*start);
    good = reading.kind != ConfigurationKind::Foreign;
    return ReadingText(reading);
  });
}

FileReport ReportSavedChoices(std::string_view name, const FetchSavedChoicesLines& fetch,
                              settings::ChoiceSetHolder& holder) {
  return Report(name, [&](bool&) {
    const auto lines = fetch();
    if (!lines)
      return std::string(kMissingSavedChoices);
    RestoreSavedChoices(*lines, holder);
    return RestoredChoicesText(holder);
  });
}

} // namespace settings
