#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/CameraSettings.h"
#include "settings/DateTimeFields.h"

namespace settings {

// "DateTime=yyyy/mm/dd-hh:nn:ss".
std::string DateTimeLine(const DateTimeFields& fields);
// The fields of a line that DateTimeLine would write for a valid date and time; nothing else.
std::optional<DateTimeFields> ParseDateTimeLine(std::string_view line);

// The thirteen lines for the camera from the user's choices.
std::string ComposeConfigurationText(const ChoiceSet& choices, const DateTimeFields& fields);

// The first ten lines of the default configuration; the default saved-choices text is the same.
// Its values are the camera's defaults, not the option lines of the default choice set.
const std::array<std::string_view, 10>& DefaultSettingLines();

// The default configuration: its ten default lines, the clock and "delete=1", which follows an
// extra LF the camera has always been given.
std::string ComposeDefaultConfigurationText(const DateTimeFields& fields);

} // namespace settings
