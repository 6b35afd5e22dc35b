/*
 * Builds the help, usage and version texts as strings and prints none of them itself. HelpText is
 * fixed prose with a few parts put in when it runs: ChoiceLines makes one padded line for each
 * entry of the option table, and ValuesOf joins the words that entry accepts, so a new entry
 * appears without an edit here. The wording on zones depends on whether the system knows zone
 * names.
 */
#include "cli/Help.h"

#include "ZedVersion.h"
#include "rtl/TimeZone.h"
#include "settings/CameraClock.h"
#include "settings/OptionWords.h"

namespace cli {

namespace {

// Nothing is cut: a text of `width` characters or more comes back as it was, with no blank after
// it. The width ChoiceLines passes has to exceed its longest option text to keep the captions
// apart and aligned.
std::string Padded(std::string text, std::size_t width) {
  // The sizes are unsigned: without this test a longer text would make the difference wrap to a
  // huge count.
  if (text.size() < width)
    text.append(width - text.size(), ' ');
  return text;
}

std::string ChoiceLines() {
  std::string lines;
  for (const auto& words : settings::OptionWords()) {
    const auto& group = settings::GroupOf(words.group);
    // An option text of 20 characters gets 16 blanks, so with the two in front the caption follows
    // 38 characters.
    lines += "  " + Padded("--" + std::string(words.option) + " " + ValuesOf(words), 36) +
             std::string(group.labelCaption) + ", default " +
             std::string(words.words[group.defaultOption]) + "\n";
  }
  return lines;
}

} // namespace

std::string ValuesOf(const settings::GroupWords& words) {
  std::string values;
  // The bar goes before each word but the first, so a single option gives none. The count comes
  // from the group; the words must number at least as many, in the order of its options.
  for (std::size_t option = 0; option < settings::GroupOf(words.group).optionCount; ++option)
    values.append(option > 0 ? "|" : "").append(words.words[option]);
  return values;
}

std::string UsageLine() {
  return "usage: zedcfg write|default|show [OPTIONS] [FOLDER...|--cards], zedcfg cards; zedcfg "
         "--help tells more";
}

// Asks the same question as the --zone part of HelpText, so the two wordings have to change
// together.
std::string ZoneForms() {
  return rtl::SystemZoneNamesKnown()
             ? "UTC, UTC+HH:MM, UTC-HH:MM or a zone of the system's database such as "
               "Europe/Berlin"
             : "UTC, UTC+HH:MM or UTC-HH:MM; zone names are not known on Windows";
}

std::string HelpText() {
  // The greatest lead comes from its constant, but other figures, such as status 130
  // (kInterrupted), are plain text to be kept in step by hand. The zone choice needs its
  // parentheses because + binds tighter than ?:.
  return "zedcfg writes the camera's usercfg.txt and Save Config.txt into folders, such as\n"
         "mounted cards, byte for byte as ZED Setup writes them, and shows what a folder holds.\n"
         "\n"
         "usage:\n"
         "  zedcfg write   [CHOICES] [CLOCK] [FOLDER...]\n"
         "  zedcfg default [CLOCK] [FOLDER...]\n"
         "  zedcfg show    [FOLDER...]\n"
         "  zedcfg write|default|show [OPTIONS] --cards\n"
         "  zedcfg cards\n"
         "  zedcfg --help | --version\n"
         "\n"
         "commands:\n"
         "  write    what \"Create configuration file\" writes: the default choices, then those\n"
         "           of the folder's Save Config.txt, then the CHOICES given\n"
         "  default  what \"Default setting\" writes; it takes no CHOICES\n"
         "  show     the kind, the choices and the clock of each folder's files; writes nothing\n"
         "  cards    the mounted cards, one a line: mount point, file system, size, free space,\n"
         "           label, and which of the two files each holds\n"
         "\n"
         "CHOICES (values in any case):\n" +
         ChoiceLines() +
         "\n"
         "CLOCK, the camera's clock:\n"
         "  --lead SECONDS  seconds, 0 to " +
         std::to_string(settings::kMaxLead) +
         ", added to the instant written, for the time\n"
         "                  until the camera reads the card\n"
         "  --at TIME       the date and time of the zone to write instead of the clock's:\n"
         "                  YYYY-MM-DD HH:MM:SS or YYYY-MM-DDTHH:MM:SS; in an hour the\n"
         "                  clocks go through twice the earlier, one they skip is refused\n"
         "  --zone ZONE     whose wall time the camera keeps, default the local time zone:\n"
         "                  UTC, UTC+HH:MM, UTC-HH:MM" +
         (rtl::SystemZoneNamesKnown() ? " or a name of the system's zone database,\n"
                                        "                  such as Europe/Berlin\n"
                                      : "; zone names are not known on Windows\n") +
         "  --cue           once written, count down on standard error to the moment to\n"
         "                  switch the camera on, and return then; Ctrl-C ends it (status\n"
         "                  130); the lead less the start-up time must leave 3 s at least\n"
         "  --start-delay SECONDS\n"
         "                  0 to 30 in tenths, default 0: the camera's time from switching\n"
         "                  on to reading the card; the cue comes that much before the\n"
         "                  instant written\n"
         "\n"
         "options:\n"
         "  --cards         every mounted card in place of FOLDERs; none is an error\n"
         "  --              ends the options: all that follows are folders\n"
         "\n"
         "FOLDER defaults to the current folder; each folder is handled on its own. A card is a\n"
         "file system on removable media: a USB reader's or an SD slot's. write and default warn\n"
         "of a FOLDER below a card's top folder, which the camera does not read, and write it\n"
         "all the same; then they read both files back from the card and compare them with\n"
         "what was written. Eject (unmount) a card before pulling it out.\n"
         "exit status: 0 all done; 1 a folder is missing or cannot be read, a file could not\n"
         "be read or written, the output could not be written, or show found no usercfg.txt\n"
         "of this program or a Save Config.txt that does not restore; also when a card holds\n"
         "other bytes than were written, or no card is found; 2 a usage error.\n";
}

std::string VersionText() {
  // ZED_VERSION has to be a string literal, as the two are joined at compile time.
  return "zedcfg " ZED_VERSION;
}

} // namespace cli
