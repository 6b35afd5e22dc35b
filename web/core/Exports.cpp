// The functions the page calls. Every text either file holds, every restore and every reading
// of a card is made here, by the same settings code as the window's and zedcfg's; the page
// only moves the bytes.
//
// The contract with the page (web/site/core.js):
// - Each export answers one JSON object, UTF-8, and returns where it lies; it stays valid until
//   the next call. A failure answers {"failure": TEXT} and nothing else (with "field": NAME
//   when it is about one field of the form); the page throws it as a CoreError.
// - Numbers come as arguments. Anything else comes as the call's input, which the page writes
//   through zed_input before the call and the call takes, so that no call sees another's:
//   either a file's bytes, or text as application/x-www-form-urlencoded, UTF-8.
// - Text goes out as JSON strings; a file's bytes, which no text encoding may touch, go out
//   as base64 strings.
// To add an export: an extern "C" function marked EMSCRIPTEN_KEEPALIVE that returns
// Answer([&](web::JsonObject& answer) { ... }); its body fills `answer` or throws, and it
// reads its input, if any, from `input`. Then a method in core.js that calls it by name.
#include <emscripten.h>

#include <charconv>
#include <cstddef>
#include <exception>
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
#include "web/core/FormText.h"
#include "web/core/Json.h"
#include "web/core/ModelJson.h"

namespace {

using web::JsonObject;
using web::PageExchange;

// An error about one field of the page's form, which the page puts the focus on.
class FieldError : public rtl::Exception {
public:
  FieldError(std::string field, std::string message)
      : rtl::Exception(std::move(message)), field_(std::move(field)) {}
  const std::string& Field() const { return field_; }

private:
  std::string field_;
};

// The outcome of reading a file, as the page found it.
enum class Found { Missing = 0, Read = 1, Unreadable = 2 };

// A file's content as the report takes it, from how the page found the file `name` and, where
// it read it, what `read` makes of the bytes.
template <typename Read>
auto Fetched(int found, std::string_view name, Read read) -> std::optional<decltype(read())> {
  switch (static_cast<Found>(found)) {
  case Found::Missing:
    return std::nullopt;
  case Found::Unreadable:
    throw rtl::OpenError(std::string(name));
  case Found::Read:
    break;
  }
  return read();
}

// Runs `body` with the call's input and answers what it made of `answer`, or the failure as
// the window shows an error. Whatever C++ throws ends here: nothing reaches the page as a
// WebAssembly exception. One function for all exports, so that the core holds its catch once.
using Body = void (*)(const void* call, JsonObject& answer, const std::string& input);
const char* Answered(Body body, const void* call) {
  const std::string input = PageExchange().TakeInput();
  std::string failure;
  std::string field;
  try {
    JsonObject answer;
    body(call, answer, input);
    return PageExchange().Answer(answer.Close());
  } catch (const FieldError& error) {
    failure = rtl::ErrorDisplayText(error.Message());
    field = error.Field();
  } catch (const rtl::Exception& error) {
    failure = rtl::ErrorDisplayText(error.Message());
  } catch (const std::exception& error) {
    failure = rtl::ErrorDisplayText(std::string("The core failed: ") + error.what());
  } catch (...) {
    failure = "The core failed.";
  }
  JsonObject answer;
  answer.Text("failure", failure);
  if (!field.empty())
    answer.Text("field", field);
  return PageExchange().Answer(answer.Close());
}

template <typename Call> const char* Answer(const Call& call) {
  return Answered(
      [](const void* context, JsonObject& answer, const std::string& input) {
        (*static_cast<const Call*>(context))(answer, input);
      },
      &call);
}

rtl::TDateTime Instant(int year, int month, int day, int hour, int minute, int second) {
  const rtl::TDateTime instant{year, month, day, hour, minute, second};
  if (!rtl::IsValidDateTime(instant))
    throw rtl::Exception("the clock reads no date and time a file can hold");
  return instant;
}

// The lead as the page's form gives it: a whole number of seconds in the range of settings.
long long LeadOf(const web::FormFields& form) {
  const std::string text = web::FormField(form, "lead").value_or("0");
  long long lead = -1;
  if (text.find_first_not_of("0123456789") == std::string::npos) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), lead);
    if (error != std::errc() || end != text.data() + text.size())
      lead = -1;
  }
  if (!settings::IsLead(lead))
    throw FieldError("lead", "The seconds until the camera reads the card are a whole number "
                             "from 0 to " +
                                 std::to_string(settings::kMaxLead));
  return lead;
}

// The choice set that the form names: each group's key with the number of its option.
settings::ChoiceSet ChoicesOf(const web::FormFields& form) {
  settings::ChoiceSet choices;
  for (const auto& group : settings::ChoiceGroups()) {
    const auto option = web::FormField(form, group.key).value_or("");
    if (option.size() != 1 || option[0] < '0' ||
        static_cast<std::size_t>(option[0] - '0') >= group.optionCount)
      throw rtl::Exception("the form names no option of " + std::string(group.key));
    choices[group.group] = static_cast<std::size_t>(option[0] - '0');
  }
  return choices;
}

void AnswerFiles(JsonObject& answer, const std::string& configuration,
                 const std::string& savedChoices) {
  answer.Json("files", "[" +
                           JsonObject()
                               .Text("name", settings::kConfigurationFileName)
                               .Bytes("bytes", configuration)
                               .Close() +
                           "," +
                           JsonObject()
                               .Text("name", settings::kSavedChoicesFileName)
                               .Bytes("bytes", savedChoices)
                               .Close() +
                           "]");
}

std::optional<rtl::LineSplitter> savedChoicesLines;

} // namespace

extern "C" {

// Where the page writes the next call's input of `size` bytes.
EMSCRIPTEN_KEEPALIVE char* zed_input(std::size_t size) {
  return PageExchange().Input(size);
}

// What the page builds its form from: the choice groups, the two files' names, how much of
// usercfg.txt show reads, and the lead's range.
EMSCRIPTEN_KEEPALIVE const char* zed_model() {
  return Answer([](JsonObject& answer, const std::string&) {
    answer.Json("groups", web::ModelJson())
        .Json("files", JsonObject()
                           .Text("configuration", settings::kConfigurationFileName)
                           .Text("savedChoices", settings::kSavedChoicesFileName)
                           .Close())
        .Number("configurationReadLimit", settings::kConfigurationReadLimit)
        .Json("lead", JsonObject().Number("min", 0).Number("max", settings::kMaxLead).Close());
  });
}

// {"text"}: the clock field's text for the local date and time the page read.
EMSCRIPTEN_KEEPALIVE const char* zed_clock_text(int year, int month, int day, int hour, int minute,
                                                int second) {
  return Answer([&](JsonObject& answer, const std::string&) {
    answer.Text("text", settings::ClockText(
                            settings::FieldsOf(Instant(year, month, day, hour, minute, second))));
  });
}

// {"files": [{"name", "bytes"}, ...]}: both files of "Create configuration file", usercfg.txt
// first, for one reading of the clock plus the lead. The input is the form: each group's key
// with its option's number, and "lead".
EMSCRIPTEN_KEEPALIVE const char* zed_compose(int year, int month, int day, int hour, int minute,
                                             int second) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto form = web::ParseFormText(input);
    const auto lead = LeadOf(form);
    const auto choices = ChoicesOf(form);
    const auto fields =
        settings::FieldsWithLead(Instant(year, month, day, hour, minute, second), lead);
    AnswerFiles(answer, settings::ComposeConfigurationText(choices, fields),
                settings::ComposeSavedChoicesText(choices));
  });
}

// The same for "Default setting"; of the form only "lead" counts.
EMSCRIPTEN_KEEPALIVE const char* zed_compose_default(int year, int month, int day, int hour,
                                                     int minute, int second) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto lead = LeadOf(web::ParseFormText(input));
    const auto fields =
        settings::FieldsWithLead(Instant(year, month, day, hour, minute, second), lead);
    AnswerFiles(answer, settings::ComposeDefaultConfigurationText(fields),
                settings::ComposeDefaultSavedChoicesText());
  });
}

// The restore of a saved-choices file, read piece by piece: begin, feed each piece (the input)
// as long as the core answers {"more": true}, then end with how the file was found.
EMSCRIPTEN_KEEPALIVE const char* zed_restore_begin() {
  return Answer([](JsonObject&, const std::string&) {
    savedChoicesLines.emplace(settings::SavedChoicesLineLimits());
  });
}

EMSCRIPTEN_KEEPALIVE const char* zed_restore_feed() {
  return Answer([](JsonObject& answer, const std::string& input) {
    answer.Bool("more", savedChoicesLines && savedChoicesLines->Feed(input));
  });
}

// {"choices": {KEY: OPTION, ...}, "error"?, "line"}: the option of each group that the file
// named, the restore's error as the window shows it (where there is one), and the line that
// show writes for the file.
EMSCRIPTEN_KEEPALIVE const char* zed_restore_end(int found) {
  return Answer([&](JsonObject& answer, const std::string&) {
    settings::ChoiceSetHolder holder;
    const auto report = settings::ReportSavedChoices(
        settings::kSavedChoicesFileName,
        [&] {
          return Fetched(found, settings::kSavedChoicesFileName, [] {
            rtl::TStringList lines;
            lines.Assign(savedChoicesLines ? savedChoicesLines->Finish()
                                           : std::vector<std::string>{});
            return lines;
          });
        },
        holder);
    savedChoicesLines.reset();
    JsonObject choices;
    for (const auto& group : settings::ChoiceGroups())
      if (holder.Selected(group.group))
        choices.Number(group.key, static_cast<long long>(holder.Choices()[group.group]));
    answer.Json("choices", choices.Close());
    if (!report.error.empty())
      answer.Text("error", report.error);
    answer.Text("line", report.line);
  });
}

// {"line"}: the line that show writes for usercfg.txt; the input holds the start of the file
// that the page read, at most the model's configurationReadLimit bytes.
EMSCRIPTEN_KEEPALIVE const char* zed_show_configuration(int found) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto report = settings::ReportConfiguration(settings::kConfigurationFileName, [&] {
      return Fetched(found, settings::kConfigurationFileName, [&] { return input; });
    });
    answer.Text("line", report.line);
  });
}

// {"message"}: what the page says of a file the browser would not write. The input is a form
// with "file", the file's name, and "reason", the browser's.
EMSCRIPTEN_KEEPALIVE const char* zed_write_failure() {
  return Answer([](JsonObject& answer, const std::string& input) {
    const auto form = web::ParseFormText(input);
    const auto file = web::FormField(form, "file");
    const auto reason = web::FormField(form, "reason");
    if (!file || !reason)
      throw rtl::Exception("a write failure names its file and its reason");
    answer.Text("message", rtl::ErrorDisplayText(rtl::EWriteError(*file, *reason).Message()));
  });
}

} // extern "C"
