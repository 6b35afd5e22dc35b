#include "cli/Commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "rtl/ErrorText.h"
#include "rtl/Exception.h"
#include "rtl/File.h"
#include "settings/CardReport.h"
#include "settings/ChoiceSetHolder.h"
#include "settings/ConfigurationFiles.h"
#include "settings/ConfigurationReader.h"
#include "settings/FolderPath.h"
#include "settings/RestoreSavedChoices.h"

namespace cli {

namespace {

void Print(std::FILE* stream, const std::string& line) {
  std::fputs(line.c_str(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

void PrintError(const rtl::Exception& error) {
  Print(stderr, "zedcfg: " + rtl::ErrorDisplayText(error.Message()));
}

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

// A given time has been checked with its lead already; only the clock's can fail here.
settings::DateTimeFields FieldsToWrite(const Request& request) {
  return settings::FieldsWithLead(request.at.value_or(rtl::Now()), request.lead);
}

void Write(const Request& request, const std::string& folder) {
  settings::ChoiceSetHolder holder;
  // As on the window: the defaults, then the saved choices, then the clicks.
  if (std::any_of(request.choices.begin(), request.choices.end(),
                  [](const auto& choice) { return !choice; }))
    Restore(folder, holder);
  auto choices = holder.Choices();
  for (const auto& group : settings::ChoiceGroups())
    if (const auto& choice = request.choices[static_cast<std::size_t>(group.group)])
      choices[group.group] = *choice;
  const auto fields = FieldsToWrite(request);
  settings::WriteConfigurationFiles(folder, choices, fields);
  Print(stdout, Shown(folder) + ": " + ChoicesText(choices) + "; clock " + DateTimeText(fields));
}

void WriteDefault(const Request& request, const std::string& folder) {
  const auto fields = FieldsToWrite(request);
  settings::WriteDefaultConfigurationFiles(folder, fields);
  Print(stdout, Shown(folder) + ": default configuration; clock " + DateTimeText(fields));
}

// Two lines, one for each file; true when the folder holds a configuration of this program and
// saved choices that restore.
bool Show(const std::string& folder) {
  bool good = true;
  const auto configuration = settings::PathInFolder(folder, settings::kConfigurationFileName);
  std::string line = configuration + ": ";
  try {
    if (!rtl::FileExists(configuration)) {
      line += settings::kMissingConfiguration;
      good = false;
    } else {
      const auto reading = settings::ReadConfigurationFile(configuration);
      line += ReadingText(reading);
      good = reading.kind != settings::ConfigurationKind::Foreign;
    }
  } catch (const rtl::Exception& error) {
    line += rtl::ErrorDisplayText(error.Message());
    good = false;
  }
  Print(stdout, line);

  line = SavedChoicesPath(folder) + ": ";
  try {
    if (!rtl::FileExists(SavedChoicesPath(folder))) {
      line += settings::kMissingSavedChoices;
    } else {
      settings::ChoiceSetHolder holder;
      settings::RestoreSavedChoices(folder, holder);
      line += RestoredChoicesText(holder);
    }
  } catch (const rtl::Exception& error) {
    line += rtl::ErrorDisplayText(error.Message());
    good = false;
  }
  Print(stdout, line);
  return good;
}

} // namespace

int Run(const Request& request) {
  const std::vector<std::string> folders =
      request.folders.empty() ? std::vector<std::string>{std::string(settings::kWorkingFolder)}
                              : request.folders;
  int status = 0;
  for (const auto& folder : folders) {
    try {
      switch (request.command) {
      case Command::Write:
        Write(request, folder);
        break;
      case Command::Default:
        WriteDefault(request, folder);
        break;
      case Command::Show:
        if (!Show(folder))
          status = 1;
        break;
      }
    } catch (const rtl::Exception& error) {
      PrintError(error);
      status = 1;
    }
  }
  return status;
}

} // namespace cli
