#include "support/ExpectedFiles.h"

namespace testing_support {

std::string DateTimeOf(std::string_view configuration) {
  constexpr std::string_view key = "\r\nDateTime=";
  const auto at = configuration.find(key);
  if (at == std::string_view::npos || configuration.size() < at + key.size() + 19)
    return {};
  return std::string(configuration.substr(at + key.size(), 19));
}

std::string ConfigurationText(const OptionLines& lines, std::string_view dateTime) {
  return lines.videoSize + "\r\n" + lines.videoQuality +
         "\r\n"
         "RecordWithAudio=0\r\n"
         "EV=6\r\n"
         "VideoClipTime=5 \r\n" +
         lines.color +
         "\r\n"
         "AutoPowerOff=1\r\n" +
         lines.flicker + "\r\n" + lines.timeStamp +
         "\r\n"
         "MotionSensitivity=3\r\n"
         "TimeStampLogoTXT= \r\n"
         "DateTime=" +
         std::string(dateTime) +
         "\r\n"
         "delete=1";
}

std::string SavedChoicesText(const OptionLines& lines) {
  return lines.videoSize + "\r\n" + lines.videoQuality + "\r\n" + lines.color + "\r\n" +
         lines.flicker + "\r\n" + lines.timeStamp;
}

std::string DefaultConfigurationText(std::string_view dateTime) {
  return DefaultSavedChoicesText() +
         "\r\n"
         "TimeStampLogoTXT= \r\n"
         "DateTime=" +
         std::string(dateTime) +
         "\n\r\n"
         "delete=1";
}

std::string DefaultSavedChoicesText() {
  return "VideoSize=0\r\n"
         "VideoQuality=0\r\n"
         "RecordWithAudio=0\r\n"
         "EV=6\r\n"
         "VideoClipTime=5\r\n"
         "Color=1\r\n"
         "AutoPowerOff=1\r\n"
         "Flicker=0\r\n"
         "TimeStamp=1\r\n"
         "MotionSensitivity=3";
}

} // namespace testing_support
