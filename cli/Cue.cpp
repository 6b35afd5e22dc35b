#include "cli/Cue.h"

#include <string>

#include "rtl/ClockWait.h"
#include "rtl/SystemClock.h"

namespace cli {

namespace {

constexpr long long kMicrosPerMilli = 1000;

settings::UnixMillis NowMillis() {
  return rtl::SystemClockMicros() / kMicrosPerMilli;
}

std::string CountdownLine(const rtl::TimeZone& zone, settings::UnixMillis cue, long long left) {
  return "zedcfg: switch the camera on at " +
         settings::TimeOfDayText(settings::CueWallTime(zone, cue)) + " (in " +
         std::to_string(left) + " s)";
}

// The last line, which says how late it comes when the system let the wait run over.
std::string CueLine(settings::UnixMillis cue) {
  const auto late = settings::TenthsLate(NowMillis(), cue);
  return "zedcfg: switch the camera on now" +
         (late > 0 ? " (" + settings::TenthsText(late) + " s late)" : std::string());
}

// A line that replaces the one before it on the terminal, blanks covering what was longer.
std::string InPlace(const std::string& line, std::size_t& shown) {
  std::string text = "\r" + line;
  if (line.size() < shown)
    text.append(shown - line.size(), ' ');
  shown = line.size();
  return text;
}

} // namespace

int CountDownToCue(const rtl::TimeZone& zone, settings::UnixMillis cue, Printer& printer) {
  rtl::ClockWait wait;
  const bool terminal = printer.ErrorsOnTerminal();
  long long left = settings::SecondsToCue(NowMillis(), cue);
  const std::string first = CountdownLine(zone, cue, left);
  if (!terminal) {
    printer.Text(Stream::Err, first + "\n");
    if (!wait.Until(cue * kMicrosPerMilli))
      return kInterrupted;
    printer.Text(Stream::Err, CueLine(cue) + "\n");
    return 0;
  }
  std::size_t shown = 0;
  printer.Text(Stream::Err, InPlace(first, shown));
  // One line a second, each when the seconds left change, the last at the cue itself.
  while (left > 0) {
    --left;
    if (!wait.Until((cue - left * 1000) * kMicrosPerMilli)) {
      printer.Text(Stream::Err, "\n");
      return kInterrupted;
    }
    left = settings::SecondsToCue(NowMillis(), cue);
    if (left > 0)
      printer.Text(Stream::Err, InPlace(CountdownLine(zone, cue, left), shown));
  }
  printer.Text(Stream::Err, InPlace(CueLine(cue), shown) + "\a\n");
  return 0;
}

} // namespace cli
