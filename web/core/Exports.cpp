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
// - A call that reads a zone's clock names the zone in its input, the form's field "zone" (an
//   IANA name, or "" for the computer's own zone); the browser's zone database is asked about
//   that zone and no other (BrowserTimeZone), so the page keeps no zone of its own between calls.
// - How the page found a file (a call's `found`) is one of the numbers of the model's "found".
// - Text goes out as JSON strings; a file's bytes, which no text encoding may touch, go out
//   as base64 strings.
// To add an export: an extern "C" function marked EMSCRIPTEN_KEEPALIVE that returns
// Answer([&](web::JsonObject& answer) { ... }); its body fills `answer` or throws, and it
// reads its input, if any, from `input`. Then a method in core.js that calls it by name.
#include <emscripten.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/Calendar.h"
#include "rtl/ErrorText.h"
#include "rtl/Exception.h"
#include "rtl/File.h"
#include "rtl/LineSplitter.h"
#include "rtl/StringList.h"
#include "rtl/TimeZone.h"
#include "settings/CameraClock.h"
#include "settings/CardReport.h"
#include "settings/ChoiceSetHolder.h"
#include "settings/ConfigurationFiles.h"
#include "settings/ConfigurationReader.h"
#include "settings/ConfigurationText.h"
#include "settings/DateTimeFields.h"
#include "settings/RestoreSavedChoices.h"
#include "settings/SavedChoicesText.h"
#include "web/core/BrowserTimeZone.h"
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

// The outcome of reading a file, as the page found it; the page takes the numbers from the
// model.
enum class Found { Missing = 0, Read = 1, Unreadable = 2 };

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

// An instant as the page passes it: milliseconds since the epoch, in a double as JavaScript's
// numbers are.
settings::UnixMillis MillisOf(double instant) {
  if (!std::isfinite(instant) || std::fabs(instant) > 1e15)
    throw rtl::Exception("the clock reads no date and time a file can hold");
  return static_cast<settings::UnixMillis>(std::floor(instant));
}

// The values of the fields `names` of the form, in that order; `failure` where one is missing.
template <std::size_t N>
std::array<std::string, N> RequiredFields(const web::FormFields& form,
                                          const std::string_view (&names)[N],
                                          std::string_view failure) {
  std::array<std::string, N> values;
  for (std::size_t at = 0; at < N; ++at) {
    auto value = web::FormField(form, names[at]);
    if (!value)
      throw rtl::Exception(std::string(failure));
    values[at] = std::move(*value);
  }
  return values;
}

// A file's content as the report takes it, from how the page found the file `name` and, where
// it read it, what `read` makes of the bytes. A file the browser would not read comes with the
// browser's reason, the call's input as a form with "reason".
template <typename Read>
auto Fetched(int found, std::string_view name, const std::string& input, Read read)
    -> std::optional<decltype(read())> {
  switch (static_cast<Found>(found)) {
  case Found::Missing:
    return std::nullopt;
  case Found::Unreadable: {
    const auto [reason] = RequiredFields(web::ParseFormText(input), {"reason"},
                                         "an unreadable file comes with the browser's reason");
    throw rtl::OpenError(std::string(name), reason);
  }
  case Found::Read:
    break;
  }
  return read();
}

// The zone the form names in its field "zone".
web::BrowserTimeZone ZoneOf(const web::FormFields& form) {
  auto [zone] = RequiredFields(form, {"zone"}, "the call names no zone");
  return web::BrowserTimeZone(std::move(zone));
}

// The camera's start-up time as the form gives it, in tenths; 0 when the form has none.
int StartDelayOf(const web::FormFields& form) {
  const auto text = web::FormField(form, "start-delay");
  if (!text)
    return 0;
  const auto tenths = settings::StartDelayOf(*text);
  if (!tenths)
    throw FieldError("start-delay", "The seconds the camera takes to start are a number from 0 "
                                    "to " +
                                        std::to_string(settings::kMaxStartDelayTenths / 10) +
                                        ", in tenths of a second at most");
  return *tenths;
}

// The lead as the page's form gives it: a whole number of seconds in the range of settings.
long long LeadOf(const web::FormFields& form) {
  const auto lead = settings::LeadOf(web::FormField(form, "lead").value_or("0"));
  if (!lead)
    throw FieldError("lead", "The seconds until the camera reads the card are a whole number "
                             "from 0 to " +
                                 std::to_string(settings::kMaxLead));
  return *lead;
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

// A command's files for the page's reading of the clock, and the cue they call for: "cue"
// {"at", "instant", "anotherBefore", "text", "startDelay"} to count down to (`instant`: T, the
// second the files name, in milliseconds as every instant; `anotherBefore`: until when another
// card can be written for the cue), or "noCue", the line that says the lead is too short for one;
// neither with a lead of 0. With `cueInstant` a number, the files are another card's for the cue of
// that T, which a countdown is running to: T itself is written, the lead passed over, and the cue
// stays the one given, its start-up time the form's.
void AnswerCommand(JsonObject& answer, double reading, double cueInstant,
                   const web::FormFields& form,
                   const std::function<void(const settings::DateTimeFields&)>& compose) {
  const auto startDelay = StartDelayOf(form);
  const auto zone = ZoneOf(form);
  const auto readingMillis = MillisOf(reading);
  const bool another = !std::isnan(cueInstant);
  const auto lead = another ? 0 : LeadOf(form);
  const auto setting = another ? settings::SettingForInstant(zone, MillisOf(cueInstant) / 1000, 0)
                               : settings::SettingForReading(zone, readingMillis, lead);
  const auto cue = settings::CueOf(setting.instant, startDelay);
  // Another card takes a moment to reach its camera: it is written only while the cue leaves
  // the owner as much notice as the first one had at least.
  if (another && cue - readingMillis < settings::kMinimumCueNoticeMillis)
    throw rtl::Exception("Less than 3 s are left before the cue: there is no time to write "
                         "another card for it.");
  compose(setting.fields);
  if (!another && lead == 0)
    return;
  if (!another && !settings::LeavesTimeForCue(readingMillis, cue)) {
    answer.Text("noCue", "The lead leaves less than 3 s to switch the camera on: no cue.");
    return;
  }
  answer.Json("cue",
              JsonObject()
                  .Number("at", cue)
                  .Number("instant", setting.instant * 1000)
                  .Number("anotherBefore", cue - settings::kMinimumCueNoticeMillis)
                  .Text("text", "Switch the camera on at " +
                                    settings::TimeOfDayText(settings::CueWallTime(zone, cue)))
                  .Number("startDelay", startDelay)
                  .Close());
}

std::optional<rtl::LineSplitter> savedChoicesLines;

} // namespace

extern "C" {

// Where the page writes the next call's input of `size` bytes.
EMSCRIPTEN_KEEPALIVE char* zed_input(std::size_t size) {
  return PageExchange().Input(size);
}

// What the page builds its form from: the choice groups, the two files' names, how much of
// usercfg.txt show reads, the lead's range, and the numbers that say how a file was found.
EMSCRIPTEN_KEEPALIVE const char* zed_model() {
  return Answer([](JsonObject& answer, const std::string&) {
    answer.Json("groups", web::ModelJson())
        .Json("files", JsonObject()
                           .Text("configuration", settings::kConfigurationFileName)
                           .Text("savedChoices", settings::kSavedChoicesFileName)
                           .Close())
        .Number("configurationReadLimit", settings::kConfigurationReadLimit)
        .Json("lead", JsonObject().Number("min", 0).Number("max", settings::kMaxLead).Close())
        .Json("startDelay", JsonObject().Number("max", settings::kMaxStartDelayTenths / 10).Close())
        .Json("found", JsonObject()
                           .Number("missing", static_cast<int>(Found::Missing))
                           .Number("read", static_cast<int>(Found::Read))
                           .Number("unreadable", static_cast<int>(Found::Unreadable))
                           .Close());
  });
}

// {"text"}: the clock field's text for the input's zone at `now`.
EMSCRIPTEN_KEEPALIVE const char* zed_clock_text(double now) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto zone = ZoneOf(web::ParseFormText(input));
    const auto wall = rtl::WallTimeAt(zone, MillisOf(now) / 1000);
    if (!rtl::IsValidDateTime(wall))
      throw rtl::Exception("the clock reads no date and time a file can hold");
    answer.Text("text", settings::ClockText(settings::FieldsOf(wall)));
  });
}

// {"files": [{"name", "bytes"}, ...], "cue"? | "noCue"?}: both files of "Create configuration
// file", usercfg.txt first, for the page's reading of the clock plus the lead, in the form's
// zone; or, with `cueInstant` not NaN, for the T of a running countdown's cue (another card for
// it). The input is the form: each group's key with its option's number, "lead", "start-delay"
// and "zone".
EMSCRIPTEN_KEEPALIVE const char* zed_compose(double reading, double cueInstant) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto form = web::ParseFormText(input);
    const auto choices = ChoicesOf(form);
    AnswerCommand(answer, reading, cueInstant, form, [&](const settings::DateTimeFields& fields) {
      AnswerFiles(answer, settings::ComposeConfigurationText(choices, fields),
                  settings::ComposeSavedChoicesText(choices));
    });
  });
}

// The same for "Default setting"; of the form only "lead", "start-delay" and "zone" count.
EMSCRIPTEN_KEEPALIVE const char* zed_compose_default(double reading, double cueInstant) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    AnswerCommand(answer, reading, cueInstant, web::ParseFormText(input),
                  [&](const settings::DateTimeFields& fields) {
                    AnswerFiles(answer, settings::ComposeDefaultConfigurationText(fields),
                                settings::ComposeDefaultSavedChoicesText());
                  });
  });
}

// {"text"?}: how late a cue for `cue` that fired at `now` is, where it is a tenth or more.
EMSCRIPTEN_KEEPALIVE const char* zed_cue_late(double now, double cue) {
  return Answer([&](JsonObject& answer, const std::string&) {
    const auto late = settings::TenthsLate(MillisOf(now), MillisOf(cue));
    if (late > 0)
      answer.Text("text", "The browser gave this cue " + settings::TenthsText(late) + " s late.");
  });
}

// {"text"}: what the camera's clock, which keeps the input's zone, reads at `now`, when it was
// switched on at the cue.
EMSCRIPTEN_KEEPALIVE const char* zed_cue_after(double now) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto zone = ZoneOf(web::ParseFormText(input));
    answer.Text("text", "Switched on at the cue, the camera's clock now reads " +
                            settings::TimeOfDayText(rtl::WallTimeAt(zone, MillisOf(now) / 1000)) +
                            ", as this page's does.");
  });
}

// {"text"?}: where the input's zone changes its offset within the next 183 days, the line that
// says when; the camera keeps its offset. Beside "zone", the input's "zone-name" is what the
// line calls it: the computer's zone ("") by the name the browser reports for it.
EMSCRIPTEN_KEEPALIVE const char* zed_zone_change(double now) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto form = web::ParseFormText(input);
    const auto [name] =
        RequiredFields(form, {"zone-name"}, "the zone's change is told with the zone's name");
    const auto zone = ZoneOf(form);
    const auto from = MillisOf(now) / 1000;
    const auto change = rtl::NextOffsetChange(zone, from, from + 183LL * 86400);
    if (!change)
      return;
    const auto day = rtl::WallTimeAt(zone, *change);
    answer.Text("text", "The camera keeps this time: it does not change for summer time. In " +
                            name + " the clocks change on " + rtl::FormatDateTime("yyyy", day) +
                            "-" + rtl::FormatDateTime("mm", day) + "-" +
                            rtl::FormatDateTime("dd", day) + ".");
  });
}

// {"text"}: the name of the offset of `seconds` east of UTC, as a fixed zone is named: "UTC",
// "UTC+05:45"; the page's list of zones names every offset so.
EMSCRIPTEN_KEEPALIVE const char* zed_offset_name(int seconds) {
  return Answer([&](JsonObject& answer, const std::string&) {
    answer.Text("text", rtl::OffsetName(seconds));
  });
}

// {"message", "aheadTenths"?}: the check of the camera's clock from the two readings of one
// frame, the form's "page" and "stamp"; "aheadTenths" where they can be right.
EMSCRIPTEN_KEEPALIVE const char* zed_check_clock() {
  return Answer([](JsonObject& answer, const std::string& input) {
    const auto [page, stamp] = RequiredFields(web::ParseFormText(input), {"page", "stamp"},
                                              "a check has the page's time and the time stamp");
    const auto check = settings::CheckCameraClock(page, stamp);
    answer.Text("message", check.message);
    if (check.aheadTenths)
      answer.Number("aheadTenths", *check.aheadTenths);
  });
}

// {"startDelay"?}: the start-up time, as the form's field writes it, that puts right a camera
// switched on at a cue for `startDelay` tenths and found `ahead` tenths ahead; none outside
// 0 to 30 s.
EMSCRIPTEN_KEEPALIVE const char* zed_corrected_start_delay(int startDelay, double ahead) {
  return Answer([&](JsonObject& answer, const std::string&) {
    const auto corrected =
        settings::CorrectedStartDelay(startDelay, static_cast<long long>(std::llround(ahead)));
    if (corrected)
      answer.Text("startDelay", settings::TenthsText(*corrected));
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
// show writes for the file. The input: the reason of a file the page could not read.
EMSCRIPTEN_KEEPALIVE const char* zed_restore_end(int found) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    settings::ChoiceSetHolder holder;
    const auto report = settings::ReportSavedChoices(
        settings::kSavedChoicesFileName,
        [&] {
          return Fetched(found, settings::kSavedChoicesFileName, input, [] {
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
// that the page read, at most the model's configurationReadLimit bytes (or the reason of a file
// it could not read).
EMSCRIPTEN_KEEPALIVE const char* zed_show_configuration(int found) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto report = settings::ReportConfiguration(settings::kConfigurationFileName, [&] {
      return Fetched(found, settings::kConfigurationFileName, input, [&] { return input; });
    });
    answer.Text("line", report.line);
  });
}

// {"message"}: what the page says of a file the browser would not write. The input is a form
// with "file", the file's name, and "reason", the browser's.
EMSCRIPTEN_KEEPALIVE const char* zed_write_failure() {
  return Answer([](JsonObject& answer, const std::string& input) {
    const auto [file, reason] = RequiredFields(web::ParseFormText(input), {"file", "reason"},
                                               "a write failure names its file and its reason");
    answer.Text("message", rtl::ErrorDisplayText(rtl::EWriteError(file, reason).Message()));
  });
}

} // extern "C"
