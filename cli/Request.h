#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rtl/TimeZone.h"
#include "settings/CameraSettings.h"

namespace cli {

enum class Command { Write, Default, Show, Cards };

// A command line that asks for a command, checked and understood.
struct Request {
  Command command = Command::Show;
  // The option the command line chose in each group, if it chose one.
  std::array<std::optional<std::size_t>, settings::kGroupCount> choices{};
  std::optional<rtl::UnixSeconds> at;        // the instant of --at; else the clock's reading
  int lead = 0;                              // seconds
  std::shared_ptr<const rtl::TimeZone> zone; // whose wall time is written: --zone or the local
  bool cue = false;                          // --cue: count down to switching the camera on
  int startDelayTenths = 0;                  // --start-delay
  std::vector<std::string> folders;          // none: the working folder, or with `cards` the cards
  bool cards = false;                        // --cards: every mounted card, in place of folders
};

} // namespace cli
