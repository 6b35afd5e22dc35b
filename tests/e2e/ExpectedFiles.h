#pragma once
#include <string>
#include <string_view>

namespace e2e {

// The files the program writes, spelled out line by line as the camera expects them.

// Local time now, in the form of the configuration file's DateTime line: 2018/07/04-09:05:03.
std::string ClockReading();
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

} // namespace e2e
