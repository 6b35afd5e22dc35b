#include "cli/Help.h"

#include <algorithm>
#include <string_view>

#include "ZedVersion.h"
#include "cli/Messages.h"
#include "rtl/TimeZone.h"
#include "settings/CameraClock.h"
#include "settings/ConfigurationFiles.h"
#include "settings/OptionWords.h"

namespace cli {

namespace {

// The columns at which the help's texts start: a command's, an option's.
constexpr std::size_t kCommandColumn = 11;
constexpr std::size_t kOptionColumn = 18;

// The window program's buttons, which the help names as the window shows them.
constexpr std::string_view kCreateButton = "Create configuration file";
constexpr std::string_view kDefaultButton = "Default setting";

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width)
    text.append(width - text.size(), ' ');
  return text;
}

constexpr std::size_t kWidth = 80;

// The characters of a line of UTF-8 text, each counted once whatever its bytes.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// `text` after `head`, each of its lines from `column` on: on the head's line where the head
// leaves room, else from the next. A line longer than the terminal is broken at its last
// blank that fits.
std::string Entry(const std::string& head, const std::string& text, std::size_t column) {
  std::string entry =
      head.size() < column ? Padded(head, column) : head + "\n" + Padded("", column);
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    std::string_view line(text.data() + start, end - start);
    while (column + Characters(line) > kWidth) {
      std::size_t cut = line.size();
      while (cut > 0 &&
             (line[cut - 1] != ' ' || column + Characters(line.substr(0, cut - 1)) > kWidth))
        --cut;
      if (cut == 0)
        break;
      entry.append(line.substr(0, cut - 1)).append("\n").append(Padded("", column));
      line.remove_prefix(cut);
    }
    entry.append(line);
    if (end < text.size())
      entry.append("\n").append(Padded("", column));
    start = end + 1;
  }
  return entry + "\n";
}

std::string ChoiceLines() {
  const auto& catalog = Messages();
  std::string lines;
  for (const auto& words : settings::OptionWords()) {
    const auto& group = settings::GroupOf(words.group);
    const auto caption = "choice." + std::string(group.key);
    lines += "  " + Padded("--" + std::string(words.option) + " " + ValuesOf(words), 36) +
             catalog.Text("cli.help.choice",
                          {{"caption", catalog.Has(caption) ? catalog.Text(caption)
                                                            : std::string(group.labelCaption)},
                           {"value", std::string(words.words[group.defaultOption])}}) +
             "\n";
  }
  return lines;
}

} // namespace

std::string ValuesOf(const settings::GroupWords& words) {
  std::string values;
  for (std::size_t option = 0; option < settings::GroupOf(words.group).optionCount; ++option)
    values.append(option > 0 ? "|" : "").append(words.words[option]);
  return values;
}

std::string UsageLine() {
  return Messages().Text(
      "cli.usage",
      {{"commands", "zedcfg write|default|show [OPTIONS] [FOLDER...|--cards], zedcfg cards"},
       {"help", "zedcfg --help"}});
}

std::string ZoneForms() {
  return Messages().Text(rtl::SystemZoneNamesKnown() ? "cli.zone.named" : "cli.zone.offsets");
}

std::string HelpText() {
  const auto& catalog = Messages();
  const texts::Arguments files = {{"configuration", std::string(settings::kConfigurationFileName)},
                                  {"savedChoices", std::string(settings::kSavedChoicesFileName)}};
  const auto command = [&](const char* name, const char* key, const texts::Arguments& arguments) {
    return Entry(std::string("  ") + name, catalog.Text(key, arguments), kCommandColumn);
  };
  const auto option = [&](const char* name, const char* key, const texts::Arguments& arguments) {
    return Entry(std::string("  ") + name, catalog.Text(key, arguments), kOptionColumn);
  };
  return catalog.Text("cli.help.intro", files) + "\n\n" + catalog.Text("cli.help.usage") +
         "\n"
         "  zedcfg write   [CHOICES] [CLOCK] [FOLDER...]\n"
         "  zedcfg default [CLOCK] [FOLDER...]\n"
         "  zedcfg show    [FOLDER...]\n"
         "  zedcfg write|default|show [OPTIONS] --cards\n"
         "  zedcfg cards\n"
         "  zedcfg --help | --version\n"
         "\n" +
         catalog.Text("cli.help.commands") + "\n" +
         command("write", "cli.help.write",
                 {{"create", std::string(kCreateButton)},
                  {"savedChoices", std::string(settings::kSavedChoicesFileName)}}) +
         command("default", "cli.help.default", {{"default", std::string(kDefaultButton)}}) +
         command("show", "cli.help.show", {}) + command("cards", "cli.help.cards", {}) + "\n" +
         catalog.Text("cli.help.choices") + "\n" + ChoiceLines() + "\n" +
         catalog.Text("cli.help.clock") + "\n" +
         option("--lead SECONDS", "cli.help.lead", {{"max", settings::kMaxLead}}) +
         option("--at TIME", "cli.help.at", {}) +
         option("--zone ZONE", "cli.help.zone", {{"forms", ZoneForms()}}) +
         option("--cue", "cli.help.cue", {{"notice", settings::kMinimumCueNoticeMillis / 1000}}) +
         option("--start-delay SECONDS", "cli.help.startDelay",
                {{"max", settings::kMaxStartDelayTenths / 10}}) +
         "\n" + catalog.Text("cli.help.options") + "\n" +
         option("--cards", "cli.help.cardsOption", {}) + option("--", "cli.help.end", {}) + "\n" +
         catalog.Text("cli.help.folders") + "\n" + catalog.Text("cli.help.status", files) + "\n";
}

std::string VersionText() {
  return "zedcfg " ZED_VERSION;
}

} // namespace cli
