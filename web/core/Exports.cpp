// The functions the page calls. Every text either file holds, every restore and every reading
// of a card is made here, by the same settings code as the window's and zedcfg's; the page
// only moves the bytes. Texts go both ways through the exchange, as bytes.
#include <emscripten.h>

#include <cstddef>
#include <optional>
#include <string>

#include "rtl/Calendar.h"
#include "rtl/ErrorText.h"
#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/LineSplitter.h"
#include "rtl/StringList.h"
#include "settings/CardReport.h"
#include "settings/ChoiceSetHolder.h"
#include "settings/ConfigurationFiles.h"
#include "settings/ConfigurationReader.h"
#include "settings/ConfigurationText.h"
#include "settings/DateTimeFields.h"
#include "settings/RestoreSavedChoices.h"
#include "settings/SavedChoicesText.h"
#include "web/core/Exchange.h"
#include "web/core/ModelJson.h"

namespace {

using web::PageExchange;

constexpr int kDone = 0;
constexpr int kFailed = 1;

enum class Command { Create = 0, Default = 1 };

// The outcome of reading a file, as the page found it.
enum class Found { Missing = 0, Read = 1, Unreadable = 2 };

void Result(std::string bytes) {
  PageExchange().AddResult(std::move(bytes));
}

// Runs `call` with fresh results; an error becomes the one result, as the window shows it.
template <typename Call> int Answer(Call call) {
  PageExchange().ClearResults();
  try {
    call();
    return kDone;
  } catch (const rtl::Exception& error) {
    PageExchange().ClearResults();
    Result(rtl::ErrorDisplayText(error.Message()));
    return kFailed;
  }
}

rtl::TDateTime Instant(int year, int month, int day, int hour, int minute, int second) {
  const rtl::TDateTime instant{year, month, day, hour, minute, second};
  if (!rtl::IsValidDateTime(instant))
    throw rtl::Exception("the clock reads no date and time a file can hold");
  return instant;
}

std::string Digits(const settings::ChoiceSet& choices) {
  std::string digits;
  for (const auto option : choices.option)
    digits += static_cast<char>('0' + option);
  return digits;
}

std::optional<rtl::LineSplitter> savedChoicesLines;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* zed_input(std::size_t size) {
  return PageExchange().Input(size);
}

EMSCRIPTEN_KEEPALIVE std::size_t zed_result_count() {
  return PageExchange().Results().size();
}

EMSCRIPTEN_KEEPALIVE const char* zed_result_data(std::size_t index) {
  return PageExchange().Results().at(index).data();
}

EMSCRIPTEN_KEEPALIVE std::size_t zed_result_size(std::size_t index) {
  return PageExchange().Results().at(index).size();
}

// The choice groups as JSON.
EMSCRIPTEN_KEEPALIVE int zed_model() {
  return Answer([] { Result(web::ModelJson()); });
}

// The clock field's text for the local date and time the page read.
EMSCRIPTEN_KEEPALIVE int zed_clock_text(int year, int month, int day, int hour, int minute,
                                        int second) {
  return Answer([&] {
    Result(
        settings::ClockText(settings::FieldsOf(Instant(year, month, day, hour, minute, second))));
  });
}

// Both files of a command, usercfg.txt first, for one reading of the clock plus the lead. For
// "Create configuration file" the input holds the option of each group as a digit, in the
// model's group order.
EMSCRIPTEN_KEEPALIVE int zed_compose(int command, int year, int month, int day, int hour,
                                     int minute, int second, int lead) {
  return Answer([&] {
    if (lead < 0)
      throw rtl::Exception("the lead is less than 0 seconds");
    const auto fields =
        settings::FieldsWithLead(Instant(year, month, day, hour, minute, second), lead);
    if (static_cast<Command>(command) == Command::Default) {
      Result(settings::ComposeDefaultConfigurationText(fields));
      Result(settings::ComposeDefaultSavedChoicesText());
      return;
    }
    const auto digits = PageExchange().InputText();
    settings::ChoiceSet choices;
    if (digits.size() != settings::kGroupCount)
      throw rtl::Exception("a choice set has one option for each of the five groups");
    for (const auto& group : settings::ChoiceGroups()) {
      const auto option =
          static_cast<std::size_t>(digits[static_cast<std::size_t>(group.group)] - '0');
      if (option >= group.optionCount)
        throw rtl::Exception("no such option");
      choices[group.group] = option;
    }
    Result(settings::ComposeConfigurationText(choices, fields));
    Result(settings::ComposeSavedChoicesText(choices));
  });
}

// The restore of a saved-choices file, read piece by piece: begin, feed each piece as long as
// the core asks for more, then end with how the file was found.
EMSCRIPTEN_KEEPALIVE int zed_restore_begin() {
  return Answer([] { savedChoicesLines.emplace(settings::SavedChoicesLineLimits()); });
}

// 1 while more of the file can change the restore.
EMSCRIPTEN_KEEPALIVE int zed_restore_feed() {
  PageExchange().ClearResults();
  return savedChoicesLines && savedChoicesLines->Feed(PageExchange().InputText()) ? 1 : 0;
}

// Results: the restored choice set as digits, which groups the file named ("1" or "0" each),
// the error as the window shows it (empty without one), and the line that show writes.
EMSCRIPTEN_KEEPALIVE int zed_restore_end(int found) {
  return Answer([&] {
    settings::ChoiceSetHolder holder;
    std::string error;
    std::string shown;
    try {
      switch (static_cast<Found>(found)) {
      case Found::Missing:
        shown = settings::kMissingSavedChoices;
        break;
      case Found::Unreadable:
        throw rtl::OpenError(std::string(settings::kSavedChoicesFileName));
      case Found::Read: {
        rtl::TStringList lines;
        lines.Assign(savedChoicesLines ? savedChoicesLines->Finish() : std::vector<std::string>{});
        settings::RestoreSavedChoices(lines, holder);
        shown = settings::RestoredChoicesText(holder);
        break;
      }
      }
    } catch (const rtl::Exception& failure) {
      error = rtl::ErrorDisplayText(failure.Message());
      shown = error;
    }
    savedChoicesLines.reset();
    Result(Digits(holder.Choices()));
    std::string named;
    for (const auto& group : settings::ChoiceGroups())
      named += holder.Selected(group.group) ? '1' : '0';
    Result(named);
    Result(error);
    Result(std::string(settings::kSavedChoicesFileName) + ": " + shown);
  });
}

// How much of usercfg.txt the reader behind show needs: the page reads no more.
EMSCRIPTEN_KEEPALIVE std::size_t zed_configuration_read_limit() {
  return settings::kConfigurationReadLimit;
}

// The line that show writes for usercfg.txt; the input holds the start of the file that the
// page read, at most zed_configuration_read_limit() bytes.
EMSCRIPTEN_KEEPALIVE int zed_show_configuration(int found) {
  return Answer([&] {
    const std::string name(settings::kConfigurationFileName);
    std::string shown;
    try {
      switch (static_cast<Found>(found)) {
      case Found::Missing:
        shown = settings::kMissingConfiguration;
        break;
      case Found::Unreadable:
        throw rtl::OpenError(name);
      case Found::Read: {
        const auto text = PageExchange().InputText();
        shown = settings::ReadingText(settings::ReadConfigurationText(
            text, text.size() >= settings::kConfigurationReadLimit));
        break;
      }
      }
    } catch (const rtl::Exception& failure) {
      shown = rtl::ErrorDisplayText(failure.Message());
    }
    Result(name + ": " + shown);
  });
}

// The message for a file the browser would not write; the input holds the browser's reason.
// `file` is 0 for usercfg.txt and 1 for Save Config.txt.
EMSCRIPTEN_KEEPALIVE int zed_write_failure(int file) {
  return Answer([&] {
    const auto name =
        file == 0 ? settings::kConfigurationFileName : settings::kSavedChoicesFileName;
    Result(rtl::ErrorDisplayText(rtl::EWriteError(name, PageExchange().InputText()).Message()));
  });
}

} // extern "C"
