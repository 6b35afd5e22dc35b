#include "settings/CardReport.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/HexDigit.h"
#include "settings/ErrorTexts.h"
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

template <typename Describe>
std::string EachGroup(const texts::Catalog& catalog, Describe describe) {
  std::vector<std::string> items;
  for (const auto& group : settings::ChoiceGroups())
    items.push_back(describe(group.group));
  return catalog.List(items);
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

std::string CaptionOf(settings::Group group, std::size_t option, const texts::Catalog& catalog) {
  const auto key =
      "choice." + std::string(settings::GroupOf(group).key) + "." + std::to_string(option);
  return catalog.Has(key) ? catalog.Text(key) : std::string(Caption(group, option));
}

std::string ChoicesText(const settings::ChoiceSet& choices, const texts::Catalog& catalog) {
  return EachGroup(
      catalog, [&](settings::Group group) { return CaptionOf(group, choices[group], catalog); });
}

std::string RestoredChoicesText(const settings::ChoiceSetHolder& holder,
                                const texts::Catalog& catalog) {
  return EachGroup(catalog, [&](settings::Group group) {
    const auto caption = CaptionOf(group, holder.Choices()[group], catalog);
    return holder.Selected(group)
               ? caption
               : catalog.Text("core.report.defaultChoice", {{"caption", caption}});
  });
}

std::string DateTimeText(const settings::DateTimeFields& fields) {
  return fields.year + "-" + fields.month + "-" + fields.day + " " + fields.hour + ":" +
         fields.minute + ":" + fields.second;
}

std::string ComposedText(const settings::ChoiceSet& choices, const settings::DateTimeFields& clock,
                         const texts::Catalog& catalog) {
  return catalog.Text("core.report.composed",
                      {{"choices", ChoicesText(choices, catalog)}, {"clock", DateTimeText(clock)}});
}

std::string DefaultText(const settings::DateTimeFields& clock, const texts::Catalog& catalog) {
  return catalog.Text("core.report.default", {{"clock", DateTimeText(clock)}});
}

std::string ReadingText(const settings::ConfigurationReading& reading,
                        const texts::Catalog& catalog) {
  switch (reading.kind) {
  case settings::ConfigurationKind::Composed:
    return ComposedText(reading.choices, reading.clock, catalog);
  case settings::ConfigurationKind::Default:
    return DefaultText(reading.clock, catalog);
  case settings::ConfigurationKind::Foreign:
    break;
  }
  const std::string line = std::to_string(reading.line);
  if (reading.missing)
    return catalog.Text("core.report.foreignEnds", {{"line", line}});
  return catalog.Text("core.report.foreignLine",
                      {{"line", line}, {"text", Quoted(reading.text, reading.cut)}});
}

namespace {

// The line of `name` with what `describe` says of it, or the error it throws.
template <typename Describe>
FileReport Report(std::string_view name, const texts::Catalog& catalog, Describe describe) {
  FileReport report;
  std::string text;
  try {
    text = describe(report.good);
  } catch (const rtl::Exception& error) {
    report.error = ErrorText(error, catalog);
    report.good = false;
    text = report.error;
  }
  report.line = catalog.Text("core.report.line", {{"file", std::string(name)}, {"text", text}});
  return report;
}

} // namespace

FileReport ReportConfiguration(std::string_view name, const FetchConfigurationStart& fetch,
                               const texts::Catalog& catalog) {
  return Report(name, catalog, [&](bool& good) {
    const auto start = fetch();
    if (!start) {
      good = false;
      return catalog.Text("core.report.missing");
    }
    const auto reading = ReadConfigurationPrefix(*start);
    good = reading.kind != ConfigurationKind::Foreign;
    return ReadingText(reading, catalog);
  });
}

FileReport ReportSavedChoices(std::string_view name, const FetchSavedChoicesLines& fetch,
                              settings::ChoiceSetHolder& holder, const texts::Catalog& catalog) {
  return Report(name, catalog, [&](bool&) {
    const auto lines = fetch();
    if (!lines)
      return catalog.Text("core.report.missingDefaults");
    RestoreSavedChoices(*lines, holder);
    return RestoredChoicesText(holder, catalog);
  });
}

} // namespace settings
