#include "cli/Arguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "cli/Help.h"
#include "cli/Messages.h"
#include "cli/TerminalText.h"
#include "rtl/Calendar.h"
#include "rtl/Exception.h"
#include "rtl/SystemClock.h"
#include "settings/CameraClock.h"
#include "settings/DateTimeFields.h"
#include "settings/OptionWords.h"

namespace cli {

namespace {

class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A message of zedcfg's catalog.
std::string Say(const char* key, const texts::Arguments& arguments = {}) {
  return Messages().Text(key, arguments);
}

// Each value an option was given, one for each time it was named; an empty one where it was
// named without a value. Counting them here, rather than letting the library take the last,
// makes an option given twice an error of ours.
struct Values {
  std::string name;
  std::vector<std::string> given;
};

// True when an argument is the option `name`, alone or as "name=value".
bool Names(const std::vector<std::string>& arguments, std::string_view name) {
  return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
    return argument.starts_with(name) &&
           (argument.size() == name.size() || argument[name.size()] == '=');
  });
}

// Only an option that the arguments name can be parsed, so only such a one is made known to the
// library: each costs it more than the rest of a write's own work.
void AddValueOption(CLI::App& command, Values& values, const std::vector<std::string>& arguments) {
  if (!Names(arguments, values.name))
    return;
  command.add_option(values.name, values.given)
      ->expected(0, 1)
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// The one value of an option, if it was named.
std::optional<std::string> OneValue(const Values& values) {
  if (values.given.empty())
    return std::nullopt;
  if (values.given.size() > 1)
    throw UsageError(Say("cli.error.givenTwice", {{"option", values.name}}));
  if (values.given.front().empty())
    throw UsageError(Say("cli.error.missingValue", {{"option", values.name}}));
  return values.given.front();
}

std::optional<std::size_t> ChoiceOf(const settings::GroupWords& words, const Values& values) {
  const auto word = OneValue(values);
  if (!word)
    return std::nullopt;
  const auto option = settings::FindOptionWord(words.group, *word);
  if (!option)
    throw UsageError(Say("cli.error.unknownValue",
                         {{"option", values.name}, {"value", *word}, {"values", ValuesOf(words)}}));
  return option;
}

int LeadOf(const Values& values) {
  const auto text = OneValue(values);
  if (!text)
    return 0;
  const auto lead = settings::LeadOf(*text);
  if (!lead)
    throw UsageError(Say("cli.error.lead",
                         {{"option", values.name}, {"value", *text}, {"max", settings::kMaxLead}}));
  return static_cast<int>(*lead);
}

// The zone --zone names, or the local one.
std::shared_ptr<const rtl::TimeZone> ZoneOf(const Values& values) {
  const auto name = OneValue(values);
  if (!name)
    return rtl::LocalTimeZone();
  if (auto zone = rtl::FindTimeZone(*name))
    return zone;
  throw UsageError(Say("cli.error.unknownZone",
                       {{"option", values.name}, {"value", *name}, {"forms", ZoneForms()}}));
}

// The instant at which the zone's clocks read the --at given.
std::optional<rtl::UnixSeconds> AtOf(const Values& values, const rtl::TimeZone& zone,
                                     const Values& zoneName) {
  const auto text = OneValue(values);
  if (!text)
    return std::nullopt;
  std::optional<rtl::TDateTime> wall;
  for (const auto layout : {"yyyy-mm-dd hh:nn:ss", "yyyy-mm-ddThh:nn:ss"})
    if (!wall)
      wall = rtl::ParseDateTime(*text, layout);
  if (!wall)
    throw UsageError(Say("cli.error.at", {{"option", values.name}, {"value", *text}}));
  const auto instant = rtl::InstantOfWallTime(zone, *wall);
  if (!instant) {
    texts::Arguments arguments{{"option", values.name}, {"value", *text}};
    const auto named = OneValue(zoneName);
    if (named)
      arguments.push_back({"zone", *named});
    throw UsageError(Say(named ? "cli.error.atSkipped" : "cli.error.atSkippedLocal", arguments));
  }
  return instant;
}

int StartDelayOf(const Values& values) {
  const auto text = OneValue(values);
  if (!text)
    return 0;
  const auto tenths = settings::StartDelayOf(*text);
  if (!tenths)
    throw UsageError(Say("cli.error.startDelay", {{"option", values.name},
                                                  {"value", *text},
                                                  {"max", settings::kMaxStartDelayTenths / 10},
                                                  {"example", "2.5"}}));
  return *tenths;
}

// A cue must leave the owner time to reach the camera, and is refused before anything is
// written when it does not.
void CheckCue(const Request& request) {
  if (!request.cue)
    return;
  const std::string startUp = settings::TenthsText(request.startDelayTenths);
  const long long notice = settings::kMinimumCueNoticeMillis / 1000;
  if (!request.at) {
    if (!settings::LeadLeavesTimeForCue(request.lead, request.startDelayTenths))
      throw UsageError(Say("cli.error.cueLead", {{"lead", static_cast<long long>(request.lead)},
                                                 {"startDelay", startUp},
                                                 {"notice", notice}}));
    return;
  }
  const auto cue = settings::CueOf(*request.at + request.lead, request.startDelayTenths);
  if (!settings::LeavesTimeForCue(rtl::SystemClockMicros() / 1000, cue))
    throw UsageError(Say("cli.error.cueAt", {{"startDelay", startUp}, {"notice", notice}}));
}

// The options of one command, as the library fills them in.
struct CommandOptions {
  CLI::App* app = nullptr;
  std::array<Values, settings::kGroupCount> choices;
  Values lead{"--lead", {}};
  Values at{"--at", {}};
  std::int64_t cards = 0; // times --cards was given
  Values zone{"--zone", {}};
  Values startDelay{"--start-delay", {}};
  int cue = 0; // how often --cue was given
  std::vector<std::string> folders;

  CommandOptions() {
    for (const auto& words : settings::OptionWords())
      choices[static_cast<std::size_t>(words.group)].name = "--" + std::string(words.option);
  }
};

void AddChoiceOptions(CommandOptions& options, const std::vector<std::string>& arguments) {
  for (auto& values : options.choices)
    AddValueOption(*options.app, values, arguments);
}

void AddClockOptions(CommandOptions& options, const std::vector<std::string>& arguments) {
  AddValueOption(*options.app, options.lead, arguments);
  AddValueOption(*options.app, options.at, arguments);
  AddValueOption(*options.app, options.zone, arguments);
  AddValueOption(*options.app, options.startDelay, arguments);
  options.app->add_flag("--cue", options.cue);
}

Request RequestOf(Command command, const CommandOptions& options,
                  std::vector<std::string> moreFolders) {
  Request request;
  request.command = command;
  for (const auto& words : settings::OptionWords()) {
    const auto& values = options.choices[static_cast<std::size_t>(words.group)];
    if (command == Command::Default && !values.given.empty())
      throw UsageError(Say("cli.error.defaultChoices", {{"option", values.name}}));
    request.choices[static_cast<std::size_t>(words.group)] = ChoiceOf(words, values);
  }
  request.lead = LeadOf(options.lead);
  request.zone = ZoneOf(options.zone);
  request.at = AtOf(options.at, *request.zone, options.zone);
  // A given time is checked with its lead before anything is written, by the write's own rule.
  if (request.at) {
    try {
      settings::SettingForInstant(*request.zone, *request.at, request.lead);
    } catch (const rtl::Exception&) {
      throw UsageError(
          Say("cli.error.leadPastYear", {{"option", options.lead.name},
                                         {"lead", static_cast<long long>(request.lead)},
                                         {"at", *OneValue(options.at)}}));
    }
  }
  request.startDelayTenths = StartDelayOf(options.startDelay);
  if (options.cue > 1)
    throw UsageError(Say("cli.error.givenTwice", {{"option", "--cue"}}));
  request.cue = options.cue == 1;
  CheckCue(request);
  request.folders = options.folders;
  request.folders.insert(request.folders.end(), std::make_move_iterator(moreFolders.begin()),
                         std::make_move_iterator(moreFolders.end()));
  if (options.cards > 1)
    throw UsageError(Say("cli.error.givenTwice", {{"option", "--cards"}}));
  request.cards = options.cards == 1;
  if (request.cards && !request.folders.empty())
    throw UsageError(Say("cli.error.cardsAndFolders", {{"folder", request.folders.front()}}));
  return request;
}

// What is wrong with the first argument that no command took.
std::string Unexpected(const std::vector<std::string>& given, const CLI::App& app) {
  const auto extras = app.remaining(true);
  const std::string extra = extras.empty() ? given.front() : extras.front();
  if (!extra.starts_with("-"))
    return Say("cli.error.unknownCommand", {{"command", extra}});
  const std::string option = extra.substr(0, extra.find('='));
  const auto commands = app.get_subcommands();
  if (!commands.empty()) {
    const auto command = std::find(given.begin(), given.end(), commands.front()->get_name());
    if (std::find(command, given.end(), extra) != given.end())
      return Say("cli.error.noOption",
                 {{"command", commands.front()->get_name()}, {"option", option}});
  }
  return Say("cli.error.optionsFollow", {{"option", option}});
}

// The message may quote an argument, which a script can have taken from a card's folder names.
Reply UsageReply(const std::string& message) {
  return {kUsageError, "zedcfg: " + TerminalText(message) + "\n" + UsageLine() + "\n"};
}

} // namespace

std::variant<Request, Reply> ParseArguments(std::vector<std::string> arguments,
                                            const std::optional<UnusableArgument>& unusable) {
  if (unusable && unusable->index < arguments.size())
    return UsageReply(
        Say(unusable->messageKey.c_str(), {{"argument", arguments[unusable->index]}}));
  // "--" ends the options: what follows it are folders. Taken off here because the library
  // hands a "--" after a command's first folder back to the program's own level.
  const auto end = std::find(arguments.begin(), arguments.end(), "--");
  std::vector<std::string> afterEnd(end == arguments.end() ? end : end + 1, arguments.end());
  arguments.erase(end, arguments.end());

  if (arguments.empty())
    return UsageReply(Say("cli.error.noCommand"));
  for (const auto& argument : arguments) {
    // The library would read "--cards=0" as the flag taken back.
    for (const std::string flag : {"--cards", "--cue"})
      if (argument.starts_with(flag + "="))
        return UsageReply(Say("cli.error.takesNoValue", {{"option", flag}}));
    // The library would take the next argument for an option written "--name=".
    if (argument.starts_with("--") && argument.ends_with("="))
      return UsageReply(
          Say("cli.error.missingValue", {{"option", argument.substr(0, argument.size() - 1)}}));
  }

  CLI::App app("", "zedcfg");
  app.set_help_flag("--help");
  app.set_version_flag("--version", VersionText());
  app.require_subcommand(0, 1);

  // Likewise a command only when its name is among the arguments: one not named cannot be the
  // one parsed.
  const auto named = [&](std::string_view name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
  };
  CommandOptions write, defaults, show;
  for (auto [options, name] :
       {std::pair{&write, "write"}, std::pair{&defaults, "default"}, std::pair{&show, "show"}}) {
    if (!named(name))
      continue;
    options->app = app.add_subcommand(name);
    if (options != &show) {
      AddChoiceOptions(*options, arguments); // known to default only so that the error can say why
      AddClockOptions(*options, arguments);
    }
    options->app->add_flag("--cards", options->cards);
    options->app->add_option("FOLDER", options->folders);
  }
  // Folders are taken only to be refused in words of their own.
  std::vector<std::string> cardsFolders;
  auto* cards = named("cards") ? app.add_subcommand("cards") : nullptr;
  if (cards)
    cards->add_option("FOLDER", cardsFolders);

  const std::vector<std::string> given = arguments;
  // The library takes the arguments from the back of the list.
  std::reverse(arguments.begin(), arguments.end());
  try {
    app.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    return Reply{0, HelpText()};
  } catch (const CLI::CallForVersion& version) {
    return Reply{0, std::string(version.what()) + "\n"};
  } catch (const CLI::ExtrasError&) {
    return UsageReply(Unexpected(given, app));
  } catch (const CLI::ParseError& error) {
    return UsageReply(error.what());
  }

  try {
    const auto parsed = [](const CLI::App* command) { return command && command->parsed(); };
    if (parsed(write.app))
      return RequestOf(Command::Write, write, std::move(afterEnd));
    if (parsed(defaults.app))
      return RequestOf(Command::Default, defaults, std::move(afterEnd));
    if (parsed(show.app))
      return RequestOf(Command::Show, show, std::move(afterEnd));
    if (parsed(cards)) {
      cardsFolders.insert(cardsFolders.end(), afterEnd.begin(), afterEnd.end());
      if (!cardsFolders.empty())
        throw UsageError(Say("cli.error.cardsNoFolder", {{"folder", cardsFolders.front()}}));
      Request request;
      request.command = Command::Cards;
      return request;
    }
  } catch (const UsageError& error) {
    return UsageReply(error.what());
  }
  return UsageReply(Say("cli.error.noCommand"));
}

} // namespace cli
