#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rtl/DateTime.h"
#include "settings/CameraSettings.h"

namespace cli {

enum class Command { Write, Default, Show, Cards };

// A command line that asks for a command, checked and understood.
struct Request {
  Command command = Command::Show;
  // The option the command line chose in each group, if it chose one.
  std::array<std::optional<std::size_t>, settings::kGroupCount> choices{};
  std::optional<rtl::TDateTime> at; // else the clock, read once for each folder
  int lead = 0;                     // seconds
  std::vector<std::string> folders; // none: the working folder, or with `cards` the cards
  bool cards = false;               // --cards: every mounted card, in place of folders
};

} // namespace cli
