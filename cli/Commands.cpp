#include "cli/Commands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cli/Cue.h"
#include "rtl/ErrorText.h"
#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/SysError.h"
#include "rtl/WallClock.h"
#include "settings/CameraClock.h"
#include "settings/CardReport.h"
#include "settings/ChoiceSetHolder.h"
#include "settings/ConfigurationFiles.h"
#include "settings/ConfigurationReader.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"

namespace cli {

namespace {

// The folder as the output names it.
std::string Shown(const std::string& folder) {
  return folder.empty() ? "." : folder;
}

std::string SavedChoicesPath(const std::string& folder) {
  return settings::PathInFolder(folder, settings::kSavedChoicesFileName);
}

// The restore into `holder`, its errors naming the file they are about.
void Restore(const std::string& folder, settings::ChoiceSetHolder& holder) {
  try {
    settings::RestoreSavedChoices(folder, holder);
  } catch (const rtl::EStringListError& error) {
    throw rtl::EStringListError(SavedChoicesPath(folder) + ": " + error.Message());
  }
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
    if (!read_ && rtl::WallClockSynchronised() == false)
      printer_.Error("warning: the system clock is not synchronised, and the camera's clock "
                     "will be as wrong as the computer's");
    read_ = true;
    return rtl::WallClockMicros() / 1000;
  }

  const Request& request_;
  Printer& printer_;
  bool read_ = false;
  settings::UnixMillis reading_ = 0;
};

void Write(const Request& request, const std::string& folder,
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
  settings::WriteConfigurationFiles(folder, choices, fields);
  printer.Line(Shown(folder) + ": " + settings::ComposedText(choices, fields));
}

void WriteDefault(const std::string& folder, const settings::DateTimeFields& fields,
                  Printer& printer) {
  settings::WriteDefaultConfigurationFiles(folder, fields);
  printer.Line(Shown(folder) + ": " + settings::DefaultText(fields));
}

// Two lines, one for each file; true when the folder holds a configuration of this program and
// saved choices that restore.
bool Show(const std::string& folder, Printer& printer) {
  const auto configuration = settings::PathInFolder(folder, settings::kConfigurationFileName);
  const auto first = settings::ReportConfiguration(configuration, [&]() {
    return rtl::FileExists(configuration)
               ? std::optional<std::string>(settings::ReadConfigurationStart(configuration))
               : std::nullopt;
  });
  printer.Line(first.line);
  settings::ChoiceSetHolder holder;
  const auto second = settings::ReportSavedChoices(
      SavedChoicesPath(folder),
      [&] { return settings::ReadSavedChoicesLines(SavedChoicesPath(folder)); }, holder);
  printer.Line(second.line);
  return first.good && second.good;
}

// A card that is not mounted must not look like an empty one, nor get files of its own where
// a folder of that name can be made.
bool FolderReady(const std::string& folder, Printer& printer) {
  if (rtl::FolderReadable(folder))
    return true;
  printer.Error(Shown(folder) + ": " + rtl::SysErrorMessage(rtl::CurrentFileSystem().LastError()));
  return false;
}

} // namespace

int Run(const Request& request, Printer& printer) {
  const std::vector<std::string> folders =
      request.folders.empty() ? std::vector<std::string>{std::string(settings::kWorkingFolder)}
                              : request.folders;
  int status = 0;
  ClockReading clock(request, printer);
  std::optional<rtl::UnixSeconds> written; // the instant of the last folder written
  for (const auto& folder : folders) {
    if (!FolderReady(folder, printer)) {
      status = 1;
      continue;
    }
    try {
      switch (request.command) {
      case Command::Write: {
        const auto setting = clock.Setting();
        Write(request, folder, setting.fields, printer);
        written = setting.instant;
        break;
      }
      case Command::Default: {
        const auto setting = clock.Setting();
        WriteDefault(folder, setting.fields, printer);
        written = setting.instant;
        break;
      }
      case Command::Show:
        if (!Show(folder, printer))
          status = 1;
        break;
      }
    } catch (const rtl::Exception& error) {
      printer.Error(rtl::ErrorDisplayText(error.Message()));
      status = 1;
    }
  }
  if (request.cue && written &&
      CountDownToCue(*request.zone, settings::CueOf(*written, request.startDelayTenths), printer) ==
          kInterrupted)
    return kInterrupted;
  return status;
}

} // namespace cli
