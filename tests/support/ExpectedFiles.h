#pragma once
#include <string>
#include <string_view>

namespace testing_support {

// The files the programs write, spelled out line by line as the camera expects them; the
// window's tests and the command line's hold both programs to these same bytes.

// The 19 characters after "DateTime=" in a configuration text; empty if there is no such line.
std::string DateTimeOf(std::string_view configuration);

// The option lines of one choice set, as both files write them.
struct OptionLines {
  std::string videoSize, videoQuality, color, flicker, timeStamp;
};

std::string ConfigurationText(const OptionLines& lines, std::string_view dateTime);
std::string SavedChoicesText(const OptionLines& lines);
std::string DefaultConfigurationText(std::string_view dateTime);
std::string DefaultSavedChoicesText();

} // namespace testing_support
