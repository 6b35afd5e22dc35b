#include "cli/Commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CardLine.h"
#include "cli/Cards.h"
#include "cli/Cue.h"
#include "cli/Messages.h"
#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/HeldInterruptions.h"
#include "rtl/SysError.h"
#include "rtl/SystemClock.h"
#include "settings/CameraClock.h"
#include "settings/CardReport.h"
#include "settings/ChoiceSetHolder.h"
#include "settings/ConfigurationFiles.h"
#include "settings/ConfigurationReader.h"
#include "settings/ErrorTexts.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"
#include "settings/TemporaryFile.h"

namespace cli {

namespace {

// The folder as the output names it.
std::string Shown(const std::string& folder) {
  return folder.empty() ? "." : folder;
}

std::string SavedChoicesPath(const std::string& folder) {
  return settings::PathInFolder(folder, settings::kSavedChoicesFileName);
}

// An error of the restore, which names the file it is about.
class RestoreError : public rtl::Exception {
public:
  RestoreError(std::string path, const rtl::EStringListError& error)
      : rtl::Exception(error.Message()), path_(std::move(path)), error_(error) {}
  std::string Text() const {
    return Messages().Text("core.error.inFile",
                           {{"file", path_}, {"error", settings::ErrorText(error_, Messages())}});
  }

private:
  std::string path_;
  rtl::EStringListError error_;
};

// The restore into `holder`, its errors naming the file they are about.
void Restore(const std::string& folder, settings::ChoiceSetHolder& holder) {
  try {
    settings::RestoreSavedChoices(folder, holder);
  } catch (const rtl::EStringListError& error) {
    throw RestoreError(SavedChoicesPath(folder), error);
  }
}

// An error as zedcfg says it.
std::string ErrorLine(const rtl::Exception& error) {
  if (const auto* restore = dynamic_cast<const RestoreError*>(&error))
    return restore->Text();
  return settings::ErrorText(error, Messages());
}

// The instant the files are written for, before the lead: --at, or the clock's reading (once
// for every folder when a cue is to fit them all, else once for each).
class ClockReading {
public:
  ClockReading(const Request& request, Printer& printer) : request_(request), printer_(printer) {}

  // A given time has been checked with its lead already; only the clock's can fail here.
  settings::ClockSetting Setting() {
    if (request_.at)
      return settings::SettingForInstant(*request_.zone, *request_.at, request_.lead);
    if (!read_ || !request_.cue)
      reading_ = ReadClock();
    return settings::SettingForReading(*request_.zone, reading_, request_.lead);
  }

private:
  // The camera's clock is taken from the computer's: when the kernel says that one is not kept
  // right, neither will the camera's be. Told once, before the first file is written with it.
  settings::UnixMillis ReadClock() {
    if (!read_ && rtl::SystemClockSynchronised() == false)
      printer_.Error(Messages().Text("cli.warning.clock"));
    read_ = true;
    return rtl::SystemClockMicros() / 1000;
  }

  const Request& request_;
  Printer& printer_;
  bool read_ = false;
  settings::UnixMillis reading_ = 0;
};

settings::ConfigurationTexts Write(const Request& request, const std::string& folder,
                                   const settings::DateTimeFields& fields, Printer& printer) {
  settings::ChoiceSetHolder holder;
  // As on the window: the defaults, then the saved choices, then the clicks.
  if (std::any_of(request.choices.begin(), request.choices.end(),
                  [](const auto& choice) { return !choice; }))
    Restore(folder, holder);
  auto choices = holder.Choices();
  for (const auto& group : settings::ChoiceGroups())
    if (const auto& choice = request.choices[static_cast<std::size_t>(group.group)])
      choices[group.group] = *choice;
  auto texts = settings::ComposeConfigurationFiles(choices, fields);
  settings::WriteConfigurationTexts(folder, texts);
  printer.Line(Shown(folder) + ": " + settings::ComposedText(choices, fields, ReportMessages()));
  return texts;
}

settings::ConfigurationTexts
WriteDefault(const std::string& folder, const settings::DateTimeFields& fields, Printer& printer) {
  auto texts = settings::ComposeDefaultConfigurationFiles(fields);
  settings::WriteConfigurationTexts(folder, texts);
  printer.Line(Shown(folder) + ": " + settings::DefaultText(fields, ReportMessages()));
  return texts;
}
// What a write put into a folder, to be read back from the card once all writes are done.
struct Written {
  std::string folder;
  settings::ConfigurationTexts texts;
};

// True when the medium holds both files as they were written; each that differs is named.
bool HoldsWhatWasWritten(const Written& written, Printer& printer) {
  bool same = true;
  for (const auto& [name, text] :
       {std::pair{settings::kConfigurationFileName, &written.texts.configuration},
        std::pair{settings::kSavedChoicesFileName, &written.texts.savedChoices}}) {
    const auto path = settings::PathInFolder(written.folder, name);
    if (CurrentCards().ReadFromMedium(path) != *text) {
      printer.Error(Messages().Text("cli.otherBytes", {{"path", path}}));
      same = false;
    }
  }
  return same;
}

// The camera reads only the top folder of its card, but a subfolder may be meant (a copy kept
// for later), so it is written all the same. With --cards the cards are known already; for a
// folder given, only the mounts that can hold it are looked at.
void WarnOffTop(const std::string& folder, const Request& request, const std::vector<Card>& cards,
                Printer& printer) {
  const auto place = request.cards ? CardHolding(folder, cards) : CurrentCards().PlaceOf(folder);
  if (place && !place->top)
    printer.Error(Messages().Text("cli.warning.notTop",
                                  {{"folder", Shown(folder)}, {"card", place->card.mountPoint}}));
}

int ListCards(Printer& printer) {
  const auto cards = CurrentCards().MountedCards();
  if (cards.empty()) {
    printer.Error(Messages().Text("cli.noCard"));
    return 1;
  }
  for (const auto& card : cards)
    printer.Line(CardLine(card));
  return 0;
}

// Two lines, one for each file; true when the folder holds a configuration of this program and
// saved choices that restore.
bool Show(const std::string& folder, Printer& printer) {
  const auto configuration = settings::PathInFolder(folder, settings::kConfigurationFileName);
  const auto first = settings::ReportConfiguration(
      configuration,
      [&]() {
        return rtl::FileExists(configuration)
                   ? std::optional<std::string>(settings::ReadConfigurationStart(configuration))
                   : std::nullopt;
      },
      ReportMessages());
  printer.Line(first.line);
  settings::ChoiceSetHolder holder;
  const auto second = settings::ReportSavedChoices(
      SavedChoicesPath(folder),
      [&] { return settings::ReadSavedChoicesLines(SavedChoicesPath(folder)); }, holder,
      ReportMessages());
  printer.Line(second.line);
  for (const auto& left : settings::LeftTemporaryFiles(folder))
    printer.Line(left + ": left by a write that did not end; the next write or default here "
                        "removes it");
  return first.good && second.good;
}

// A card that is not mounted must not look like an empty one, nor get files of its own where
// a folder of that name can be made.
bool FolderReady(const std::string& folder, Printer& printer) {
  if (rtl::FolderReadable(folder))
    return true;
  printer.Error(Messages().Text(
      "cli.pathError",
      {{"path", Shown(folder)},
       {"reason", settings::SystemReason(rtl::CurrentFileSystem().LastError(), Messages())}}));
  return false;
}

} // namespace

int Run(const Request& request, Printer& printer) {
  if (request.command == Command::Cards)
    return ListCards(printer);
  const bool writes = request.command != Command::Show;
  const auto cards = request.cards ? CurrentCards().MountedCards() : std::vector<Card>();
  std::vector<std::string> folders = request.folders;
  if (request.cards) {
    if (cards.empty()) {
      printer.Error(Messages().Text("cli.noCard"));
      return 1;
    }
    for (const auto& card : cards)
      folders.push_back(card.mountPoint);
  } else if (folders.empty()) {
    folders.emplace_back(settings::kWorkingFolder);
  }

  int status = 0;
  ClockReading clock(request, printer);
  std::vector<Written> written;
  std::optional<rtl::UnixSeconds> instant; // the instant of the last folder written
  for (const auto& folder : folders) {
    if (!FolderReady(folder, printer)) {
      status = 1;
      continue;
    }
    try {
      if (writes) {
        WarnOffTop(folder, request, cards, printer);
        const auto setting = clock.Setting();
        const rtl::HeldInterruptions held;
        written.push_back({folder, request.command == Command::Default
                                       ? WriteDefault(folder, setting.fields, printer)
                                       : Write(request, folder, setting.fields, printer)});
        instant = setting.instant;
      } else if (!Show(folder, printer)) {
        status = 1;
      }
    } catch (const rtl::Exception& error) {
      printer.Error(ErrorLine(error));
      status = 1;
    }
    // Asked to end while a folder was written: that folder is whole, the next is not begun.
    if (const auto interrupted = rtl::HeldInterruptionStatus())
      return *interrupted;
  }

  // Read back once all writes are done, so that each card is judged by what reached it.
  for (const auto& folder : written) {
    try {
      if (!HoldsWhatWasWritten(folder, printer))
        status = 1;
    } catch (const rtl::Exception& error) {
      printer.Error(ErrorLine(error));
      status = 1;
    }
  }
  if (request.cue && instant &&
      CountDownToCue(*request.zone, settings::CueOf(*instant, request.startDelayTenths), printer) ==
          kInterrupted)
    return kInterrupted;
  return status;
}

} // namespace cli
