#include "settings/ConfigurationText.h"

#include "rtl/Calendar.h"
#include "settings/TextLines.h"

namespace settings {

namespace {
constexpr std::string_view kDateTimeKey = "DateTime=";
} // namespace

std::string DateTimeLine(const DateTimeFields& fields) {
  return std::string(kDateTimeKey) + fields.year + "/" + fields.month + "/" + fields.day + "-" +
         fields.hour + ":" + fields.minute + ":" + fields.second;
}

std::optional<DateTimeFields> ParseDateTimeLine(std::string_view line) {
  if (!line.starts_with(kDateTimeKey))
    return std::nullopt;
  const auto instant = rtl::ParseDateTime(line.substr(kDateTimeKey.size()), "yyyy/mm/dd-hh:nn:ss");
  if (!instant)
    return std::nullopt;
  return FieldsOf(*instant);
}

std::string ComposeConfigurationText(const ChoiceSet& choices, const DateTimeFields& fields) {
  const auto line = [&](Group group) { return OptionLine(group, choices[group]); };
  const std::string videoSize = line(Group::VideoSize), videoQuality = line(Group::VideoQuality),
                    color = line(Group::Color), flicker = line(Group::Flicker),
                    timeStamp = line(Group::TimeStamp), dateTime = DateTimeLine(fields);
  const std::array<std::string_view, 13> lines = {videoSize,
                                                  videoQuality,
                                                  fixed::kRecordWithAudio,
                                                  fixed::kEV,
                                                  fixed::kVideoClipTime,
                                                  color,
                                                  fixed::kAutoPowerOff,
                                                  flicker,
                                                  timeStamp,
                                                  fixed::kMotionSensitivity,
                                                  fixed::kTimeStampLogoTXT,
                                                  dateTime,
                                                  fixed::kDelete};
  return JoinLines(lines);
}

const std::array<std::string_view, 10>& DefaultSettingLines() {
  static constexpr std::array<std::string_view, 10> lines = {
      "VideoSize=0", // no option of the group has code 0
      "VideoQuality=0",
      fixed::kRecordWithAudio,
      fixed::kEV,
      fixed::kDefaultVideoClipTime,
      "Color=1", // "Vivid", although "Natural" is the default option
      fixed::kAutoPowerOff,
      "Flicker=0",
      "TimeStamp=1",
      fixed::kMotionSensitivity};
  return lines;
}

std::string ComposeDefaultConfigurationText(const DateTimeFields& fields) {
  const std::string dateTime = DateTimeLine(fields) + "\n";
  std::array<std::string_view, 13> lines;
  std::copy(DefaultSettingLines().begin(), DefaultSettingLines().end(), lines.begin());
  lines[10] = fixed::kTimeStampLogoTXT;
  lines[11] = dateTime;
  lines[12] = fixed::kDelete;
  return JoinLines(lines);
}

} // namespace settings
