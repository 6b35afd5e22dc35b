#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// The five choice groups, in the order of the model's table.
enum class Group { VideoSize, VideoQuality, Flicker, Color, TimeStamp };
inline constexpr std::size_t kGroupCount = 5;

struct Option {
  std::string_view caption;     // of its radio button
  std::string_view radioButton; // the radio button's component name
  char code;                    // the digit after the equals sign
};

struct ChoiceGroup {
  Group group;
  std::string_view key;
  std::string_view labelCaption;
  std::string_view label; // component names on the window
  std::string_view frame;
  std::array<Option, 3> options;
  std::size_t optionCount;
  std::size_t defaultOption;
  std::size_t savedLine; // its line in the saved-choices file
};

const std::array<ChoiceGroup, kGroupCount>& ChoiceGroups();
const ChoiceGroup& GroupOf(Group group);

// The order in which the window selects the defaults and the restore handles the groups.
inline constexpr std::array<Group, kGroupCount> kSelectionOrder = {
    Group::VideoSize, Group::TimeStamp, Group::VideoQuality, Group::Flicker, Group::Color};

// One selected option (an index into its group's options) for each group.
struct ChoiceSet {
  std::array<std::size_t, kGroupCount> option{};

  std::size_t& operator[](Group group) { return option[static_cast<std::size_t>(group)]; }
  std::size_t operator[](Group group) const { return option[static_cast<std::size_t>(group)]; }
  bool operator==(const ChoiceSet&) const = default;
};

ChoiceSet DefaultChoiceSet();
// Every choice set there is: two options in four groups, three in Color.
std::vector<ChoiceSet> AllChoiceSets();

// "Key=code", the same text in the configuration and the saved-choices file.
std::string OptionLine(Group group, std::size_t option);
// The option whose line is exactly `line`, byte for byte.
std::optional<std::size_t> FindOption(Group group, std::string_view line);
// No option line is longer than this.
std::size_t LongestOptionLine();

// The settings written beside the choices that the user cannot change.
namespace fixed {
inline constexpr std::string_view kRecordWithAudio = "RecordWithAudio=0";
inline constexpr std::string_view kEV = "EV=6";
inline constexpr std::string_view kVideoClipTime = "VideoClipTime=5 "; // the camera gets the blank
inline constexpr std::string_view kDefaultVideoClipTime = "VideoClipTime=5";
inline constexpr std::string_view kAutoPowerOff = "AutoPowerOff=1";
inline constexpr std::string_view kMotionSensitivity = "MotionSensitivity=3";
inline constexpr std::string_view kTimeStampLogoTXT = "TimeStampLogoTXT= ";
inline constexpr std::string_view kDelete = "delete=1";
} // namespace fixed

} // namespace settings
