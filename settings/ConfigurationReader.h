#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "settings/CameraSettings.h"
#include "settings/DateTimeFields.h"

namespace settings {

enum class ConfigurationKind {
  Composed, // what "Create configuration file" writes for a choice set
  Default,  // what "Default setting" writes
  Foreign,  // anything else
};

struct ConfigurationReading {
  ConfigurationKind kind = ConfigurationKind::Foreign;
  ChoiceSet choices;    // Composed: the choice set it was written for
  DateTimeFields clock; // Composed and Default: the date and time it sets the camera's clock to

  // Foreign: the first line, counted from 1, that matches neither kind's line at its place, and
  // its text as far as it was read; `missing` when the text ends before that line, `cut` when
  // the line goes on beyond what was read.
  std::size_t line = 0;
  std::string text;
  bool missing = false;
  bool cut = false;
};

// The reader reads no more of a file than this: a little more than the longest file the program
// writes, so that whatever follows such a file's last line is still seen.
inline constexpr std::size_t kConfigurationReadLimit = 256;

// What kind of configuration `text` is; `cut` when it is only the start of a longer text.
ConfigurationReading ReadConfigurationText(std::string_view text, bool cut = false);

// What kind of configuration a file is from a start of it, as long as any reader read: only its
// first kConfigurationReadLimit bytes count, and a start that reaches the limit is `cut`.
ConfigurationReading ReadConfigurationPrefix(std::string_view start);

// The first kConfigurationReadLimit bytes of the file `name`, or all of a shorter one. Throws
// EFOpenError "Cannot open file <name>" when it cannot be opened and EReadError when reading
// fails.
std::string ReadConfigurationStart(const std::string& name);

// What kind of configuration the file `name` is, from that start; the same errors.
ConfigurationReading ReadConfigurationFile(const std::string& name);

} // namespace settings
