#pragma once
#include "cli/Printer.h"
#include "rtl/TimeZone.h"
#include "settings/CameraClock.h"

namespace cli {

// The status of a run that Ctrl-C ended, as the shells have it for SIGINT.
inline constexpr int kInterrupted = 130;

// Tells on standard error when to switch the camera on, and returns at that moment: 0, or
// kInterrupted when Ctrl-C came first. On a terminal it counts down on one line and rings the
// bell at the cue; elsewhere it writes only the first line and, at the cue, the last.
int CountDownToCue(const rtl::TimeZone& zone, settings::UnixMillis cue, Printer& printer);

} // namespace cli
