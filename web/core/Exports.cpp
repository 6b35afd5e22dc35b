// The functions the page calls. Every text either file holds, every restore and every reading
// of a card is made here, by the same settings code as the window's and zedcfg's; the page
// only moves the bytes.
//
// The contract with the page (web/site/core.js):
// - Each export answers one JSON object, UTF-8, and returns where it lies; it stays valid until
//   the next call. A failure answers {"failure": TEXT, "number": N} and nothing else (with
//   "field": NAME when it is about one field of the form); the page throws it as a CoreError,
//   and zed_failure_text(N) composes TEXT again in the language of the moment.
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
#include <charconv>
#include <cmath>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
#include "settings/ErrorTexts.h"
#include "settings/RestoreSavedChoices.h"
#include "settings/SavedChoicesText.h"
#include "texts/Catalog.h"
#include "texts/LanguageChoice.h"
#include "texts/LanguageData.h"
#include "web/core/BrowserTimeZone.h"
#include "web/core/Exchange.h"
#include "web/core/Failures.h"
#include "web/core/FormText.h"
#include "web/core/Json.h"
#include "web/core/ModelJson.h"

namespace {

using web::JsonObject;
using web::PageExchange;

// The catalog of the language the page shows, which it hands over with zed_set_language; the
// sentences the core composes are in its words, values isolated in a right-to-left language.
std::optional<texts::Catalog> pageCatalog;

const texts::Catalog& Words() {
  if (!pageCatalog)
    pageCatalog = texts::Catalog::FromJson(texts::English(), "{}");
  return *pageCatalog;
}

// A number as the owner typed it, the language's decimal sign read as the core's ".".
std::string WithPoint(std::string text) {
  const auto sign = Words().Language().decimalSign;
  if (sign != ".")
    for (auto at = text.find(sign); at != std::string::npos; at = text.find(sign, at + 1))
      text.replace(at, sign.size(), ".");
  return text;
}

// An error in the catalog's words, composed when it is answered, and again in another language
// whenever the page asks; `field`: the form's field it is about, which the page puts the focus
// on, if any.
class WordedError {
public:
  WordedError(std::string key, texts::Arguments arguments, std::string field = {})
      : key_(std::move(key)), arguments_(std::move(arguments)), field_(std::move(field)) {}
  std::string Text() const { return Words().Text(key_, arguments_); }
  const std::string& Field() const { return field_; }

private:
  std::string key_;
  texts::Arguments arguments_;
  std::string field_;
};

// The outcome of reading a file, as the page found it; the page takes the numbers from the
// model.
enum class Found { Missing = 0, Read = 1, Unreadable = 2 };

// The failures answered, which the page may ask for in another language (zed_failure_text).
web::Failures failures;

struct Failure {
  std::string text;
  std::string field;
};

// What the page says of `thrown`, in the language of the moment: as the window shows an error.
Failure FailureOf(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const WordedError& error) {
    return {error.Text(), error.Field()};
  } catch (const rtl::Exception& error) {
    return {settings::ErrorText(error, Words()), {}};
  } catch (const std::exception& error) {
    return {Words().Text("core.error.coreFailed", {{"reason", std::string(error.what())}}), {}};
  } catch (...) {
    return {Words().Text("core.error.coreFailedNoReason"), {}};
  }
}

// Runs `body` with the call's input and answers what it made of `answer`, or the failure, with
// its number. Whatever C++ throws ends here: nothing reaches the page as a WebAssembly
// exception. One function for all exports, so that the core holds its catch once.
using Body = void (*)(const void* call, JsonObject& answer, const std::string& input);
const char* Answered(Body body, const void* call) {
  const std::string input = PageExchange().TakeInput();
  std::exception_ptr thrown;
  try {
    JsonObject answer;
    body(call, answer, input);
    return PageExchange().Answer(answer.Close());
  } catch (...) {
    thrown = std::current_exception();
  }
  const auto failure = FailureOf(thrown);
  JsonObject answer;
  answer.Text("failure", failure.text);
  if (!failure.field.empty())
    answer.Text("field", failure.field);
  answer.Number("number", failures.Keep(thrown));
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
    throw WordedError("core.error.noDateTime", {});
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

// The cue's time of day in `zone`, as the countdown and the sentence after a write show it.
std::string CueTime(const rtl::TimeZone& zone, settings::UnixMillis cue) {
  return settings::TimeOfDayText(settings::CueWallTime(zone, cue));
}

// The camera's start-up time as the form gives it, in tenths; 0 when the form has none.
int StartDelayOf(const web::FormFields& form) {
  const auto text = web::FormField(form, "start-delay");
  if (!text)
    return 0;
  const auto tenths = settings::StartDelayOf(WithPoint(*text));
  if (!tenths)
    throw WordedError("core.field.startDelay",
                      {{"max", static_cast<long long>(settings::kMaxStartDelayTenths / 10)}},
                      "start-delay");
  return *tenths;
}

// The lead as the page's form gives it: a whole number of seconds in the range of settings.
long long LeadOf(const web::FormFields& form) {
  const auto lead = settings::LeadOf(web::FormField(form, "lead").value_or("0"));
  if (!lead)
    throw WordedError("core.field.lead", {{"max", settings::kMaxLead}}, "lead");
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

// The line that says the lead leaves too little time for a cue: what a command answers as
// "noCue", and what the page says again in the language it changes to.
std::string NoCueText() {
  return Words().Text("core.cue.none", {{"notice", settings::kMinimumCueNoticeMillis / 1000}});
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
  const texts::Arguments notice = {{"notice", settings::kMinimumCueNoticeMillis / 1000}};
  // Another card takes a moment to reach its camera: it is written only while the cue leaves
  // the owner as much notice as the first one had at least.
  if (another && cue - readingMillis < settings::kMinimumCueNoticeMillis)
    throw WordedError("core.cue.noTimeForAnother", notice);
  compose(setting.fields);
  if (!another && lead == 0)
    return;
  if (!another && !settings::LeavesTimeForCue(readingMillis, cue)) {
    answer.Text("noCue", NoCueText());
    return;
  }
  answer.Json("cue", JsonObject()
                         .Number("at", cue)
                         .Number("instant", setting.instant * 1000)
                         .Number("anotherBefore", cue - settings::kMinimumCueNoticeMillis)
                         .Text("text", Words().Text("core.cue.at", {{"time", CueTime(zone, cue)}}))
                         .Number("startDelay", startDelay)
                         .Close());
}

std::optional<rtl::LineSplitter> savedChoicesLines;

// The message "key" of the page's catalog with the form's other fields as its values (a field
// "#NAME" a number); none where the catalog has no such message.
std::optional<std::string> MessageOf(const web::FormFields& form) {
  const auto key = web::FormField(form, "key");
  if (!key)
    throw rtl::Exception("a text is asked for by its key");
  if (!Words().Has(*key))
    return std::nullopt;
  texts::Arguments arguments;
  for (const auto& [name, value] : form) {
    if (name == "key")
      continue;
    long long number = 0;
    if (name.starts_with("#") &&
        std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc())
      arguments.push_back({name.substr(1), number});
    else
      arguments.push_back({name, value});
  }
  return Words().Text(*key, arguments);
}

// {"choices": {KEY: OPTION, ...}, "error"?, "line"}: the option of each group that the file
// named, the restore's error as the window shows it (where there is one), and the line that
// show writes for the file; from its lines, as `read` gives them, where the page read it. The
// input: the reason of a file the page could not read.
using ReadLines = std::vector<std::string> (*)(const std::string& input);
void AnswerRestore(JsonObject& answer, int found, const std::string& input, ReadLines read) {
  settings::ChoiceSetHolder holder;
  const auto report = settings::ReportSavedChoices(
      settings::kSavedChoicesFileName,
      [&] {
        return Fetched(found, settings::kSavedChoicesFileName, input, [&] {
          rtl::TStringList lines;
          lines.Assign(read(input));
          return lines;
        });
      },
      holder, Words());
  JsonObject choices;
  for (const auto& group : settings::ChoiceGroups())
    if (holder.Selected(group.group))
      choices.Number(group.key, static_cast<long long>(holder.Choices()[group.group]));
  answer.Json("choices", choices.Close());
  if (!report.error.empty())
    answer.Text("error", report.error);
  answer.Text("line", report.line);
}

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
      throw WordedError("core.error.noDateTime", {});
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
      answer.Text("text", Words().Text("core.cue.late", {{"late", Words().Tenths(late)}}));
  });
}

// {"text"}: what the camera's clock, which keeps the input's zone, reads at `now`, when it was
// switched on at the cue.
EMSCRIPTEN_KEEPALIVE const char* zed_cue_after(double now) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto zone = ZoneOf(web::ParseFormText(input));
    answer.Text("text",
                Words().Text("core.cue.after", {{"time", settings::TimeOfDayText(rtl::WallTimeAt(
                                                             zone, MillisOf(now) / 1000))}}));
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
    answer.Text("text",
                Words().Text("core.zoneChange", {{"zone", name},
                                                 {"date", rtl::FormatDateTime("yyyy", day) + "-" +
                                                              rtl::FormatDateTime("mm", day) + "-" +
                                                              rtl::FormatDateTime("dd", day)}}));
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
    const auto check = settings::CheckCameraClock(WithPoint(page), stamp, Words());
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
      answer.Text("startDelay", Words().Tenths(*corrected));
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

// The restore's answer, AnswerRestore's, from the pieces fed since zed_restore_begin.
EMSCRIPTEN_KEEPALIVE const char* zed_restore_end(int found) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    AnswerRestore(answer, found, input, [](const std::string&) {
      return savedChoicesLines ? savedChoicesLines->Finish() : std::vector<std::string>{};
    });
    savedChoicesLines.reset();
  });
}

// The same from the whole of what the page read of the file, the input, in one call: what a
// restore said, composed again in another language. The restore of zed_restore_begin is left
// as it is, whether it has ended or not.
EMSCRIPTEN_KEEPALIVE const char* zed_restore_read(int found) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    AnswerRestore(answer, found, input, [](const std::string& read) {
      return rtl::SplitLines(read, settings::SavedChoicesLineLimits());
    });
  });
}

// {"line"}: the line that show writes for usercfg.txt; the input holds the start of the file
// that the page read, at most the model's configurationReadLimit bytes (or the reason of a file
// it could not read).
EMSCRIPTEN_KEEPALIVE const char* zed_show_configuration(int found) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const auto report = settings::ReportConfiguration(
        settings::kConfigurationFileName,
        [&] {
          return Fetched(found, settings::kConfigurationFileName, input, [&] { return input; });
        },
        Words());
    answer.Text("line", report.line);
  });
}

// {"message"}: what the page says of a file the browser would not write. The input is a form
// with "file", the file's name, and "reason", the browser's.
EMSCRIPTEN_KEEPALIVE const char* zed_write_failure() {
  return Answer([](JsonObject& answer, const std::string& input) {
    const auto [file, reason] = RequiredFields(web::ParseFormText(input), {"file", "reason"},
                                               "a write failure names its file and its reason");
    answer.Text("message", settings::ErrorText(rtl::EWriteError(file, reason), Words()));
  });
}

// {"tag"}: the language of the first of the browser's preferred languages (the input, one a
// line) that has a catalog; English without one.
EMSCRIPTEN_KEEPALIVE const char* zed_choose_language() {
  return Answer([](JsonObject& answer, const std::string& input) {
    std::vector<std::string> preferences;
    std::size_t start = 0;
    while (start < input.size()) {
      const auto end = std::min(input.find('\n', start), input.size());
      preferences.push_back(input.substr(start, end - start));
      start = end + 1;
    }
    answer.Text("tag", texts::ChooseLanguage(preferences).tag);
  });
}

// {"tag", "dir", "decimal"}: makes the language `tag` (the input's first line) the page's,
// with its catalog (the rest of the input, a JSON object of texts).
EMSCRIPTEN_KEEPALIVE const char* zed_set_language() {
  return Answer([](JsonObject& answer, const std::string& input) {
    const auto end = std::min(input.find('\n'), input.size());
    const auto* language = texts::FindLanguage(input.substr(0, end));
    if (!language)
      throw rtl::Exception("the page names a language without a catalog");
    pageCatalog = texts::Catalog::FromJson(*language, std::string_view(input).substr(end),
                                           {.isolate = language->rightToLeft});
    answer.Text("tag", language->tag)
        .Text("dir", language->rightToLeft ? "rtl" : "ltr")
        .Text("decimal", language->decimalSign);
  });
}

// {"0"?, "1"?, ...}: messages, as MessageOf takes each from its fields: message N's are the
// input's fields "N.NAME", one message's after another (all the page's texts in one call when
// its language changes).
EMSCRIPTEN_KEEPALIVE const char* zed_texts() {
  return Answer([](JsonObject& answer, const std::string& input) {
    std::string number;
    web::FormFields form;
    const auto answerOne = [&] {
      if (const auto text = form.empty() ? std::nullopt : MessageOf(form))
        answer.Text(number, *text);
      form.clear();
    };
    for (auto& [name, value] : web::ParseFormText(input)) {
      const auto dot = name.find('.');
      if (dot == std::string::npos)
        throw rtl::Exception("a text of several is asked for without its number");
      if (name.compare(0, dot, number) != 0) {
        answerOne();
        number = name.substr(0, dot);
      }
      form.emplace_back(name.substr(dot + 1), std::move(value));
    }
    answerOne();
  });
}

// {"text", "sentence"}: the heading of the countdown to the cue at `cue`, in the chosen zone,
// and the sentence that tells it after a write.
EMSCRIPTEN_KEEPALIVE const char* zed_cue_text(double cue) {
  return Answer([&](JsonObject& answer, const std::string& input) {
    const texts::Arguments time = {
        {"time", CueTime(ZoneOf(web::ParseFormText(input)), MillisOf(cue))}};
    answer.Text("text", Words().Text("core.cue.at", time))
        .Text("sentence", Words().Text("core.cue.atSentence", time));
  });
}

// {"text"}: the line of a command's "noCue", in the language of the moment.
EMSCRIPTEN_KEEPALIVE const char* zed_no_cue_text() {
  return Answer([](JsonObject& answer, const std::string&) { answer.Text("text", NoCueText()); });
}

// {"text"?}: the failure numbered `number` composed again, in the language of the moment; none
// where the core no longer keeps it.
EMSCRIPTEN_KEEPALIVE const char* zed_failure_text(double number) {
  return Answer([&](JsonObject& answer, const std::string&) {
    if (const auto thrown = failures.Said(static_cast<long long>(number)))
      answer.Text("text", FailureOf(thrown).text);
  });
}

} // extern "C"
