#include "cli/Help.h"

#include "ZedVersion.h"
#include "settings/DateTimeFields.h"
#include "settings/OptionWords.h"

namespace cli {

namespace {

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width)
    text.append(width - text.size(), ' ');
  return text;
}

std::string ChoiceLines() {
  std::string lines;
  for (const auto& words : settings::OptionWords()) {
    const auto& group = settings::GroupOf(words.group);
    lines += "  " + Padded("--" + std::string(words.option) + " " + ValuesOf(words), 36) +
             std::string(group.labelCaption) + ", default " +
             std::string(words.words[group.defaultOption]) + "\n";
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
  return "usage: zedcfg write|default|show [OPTIONS] [FOLDER...]; zedcfg --help tells more";
}

std::string HelpText() {
  return "zedcfg writes the camera's usercfg.txt and Save Config.txt into folders, such as\n"
         "mounted cards, byte for byte as ZED Setup writes them, and shows what a folder holds.\n"
         "\n"
         "usage:\n"
         "  zedcfg write   [CHOICES] [--lead SECONDS] [--at TIME] [FOLDER...]\n"
         "  zedcfg default [--lead SECONDS] [--at TIME] [FOLDER...]\n"
         "  zedcfg show    [FOLDER...]\n"
         "  zedcfg --help | --version\n"
         "\n"
         "commands:\n"
         "  write    what \"Create configuration file\" writes: the default choices, then those\n"
         "           of the folder's Save Config.txt, then the CHOICES given\n"
         "  default  what \"Default setting\" writes; it takes no CHOICES\n"
         "  show     the kind, the choices and the clock of each folder's files; writes nothing\n"
         "\n"
         "CHOICES (values in any case):\n" +
         ChoiceLines() +
         "\n"
         "options:\n"
         "  --lead SECONDS  seconds, 0 to " +
         std::to_string(settings::kMaxLead) +
         ", added to the clock written, for the time until\n"
         "                  the camera reads the card\n"
         "  --at TIME       the local date and time to write instead of the clock's:\n"
         "                  YYYY-MM-DD HH:MM:SS or YYYY-MM-DDTHH:MM:SS\n"
         "  --              ends the options: all that follows are folders\n"
         "\n"
         "FOLDER defaults to the current folder; each folder is handled on its own.\n"
         "exit status: 0 all done; 1 a folder is missing or cannot be read, a file could not\n"
         "be read or written, the output could not be written, or show found no usercfg.txt\n"
         "of this program or a Save Config.txt that does not restore; 2 a usage error.\n";
}

std::string VersionText() {
  return "zedcfg " ZED_VERSION;
}

} // namespace cli
