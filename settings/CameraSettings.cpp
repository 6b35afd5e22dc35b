#include "settings/CameraSettings.h"

#include <algorithm>

#include "rtl/TextCase.h"
#include "settings/OptionWords.h"

namespace settings {

namespace {

// Codes are the camera's: not contiguous, and not the option's position.
constexpr std::array<ChoiceGroup, kGroupCount> kGroups = {{
    {Group::VideoSize,
     "VideoSize",
     "Video Frame Size",
     "Label8",
     "GroupBox1",
     {{{"1080p@30", "RadioButton15", '1'}, {"720p@60", "RadioButton16", '3'}}},
     2,
     0,
     0},
    {Group::VideoQuality,
     "VideoQuality",
     "Video Quality",
     "Label10",
     "GroupBox7",
     {{{"Super Fine", "RadioButton19", '0'}, {"Fine", "RadioButton20", '1'}}},
     2,
     0,
     1},
    {Group::Flicker,
     "Flicker",
     "Optical Sourec Freq.",
     "Label11",
     "GroupBox8",
     {{{"50Hz", "RadioButton21", '0'}, {"60Hz", "RadioButton22", '1'}}},
     2,
     0,
     3},
    {Group::Color,
     "Color",
     "Color",
     "Label12",
     "GroupBox9",
     {{{"Natural", "RadioButton23", '0'},
       {"Vivid", "RadioButton24", '1'},
       {"Pale", "RadioButton25", '2'}}},
     3,
     0,
     2},
    {Group::TimeStamp,
     "TimeStamp",
     "Time Stamp",
     "Label9",
     "GroupBox6",
     {{{"Enable", "RadioButton17", '1'}, {" Disable", "RadioButton18", '3'}}},
     2,
     0,
     4},
}};

// GroupOf indexes the table by the enum.
static_assert([] {
  for (std::size_t at = 0; at < kGroups.size(); ++at)
    if (kGroups[at].group != static_cast<Group>(at))
      return false;
  return true;
}());

// The command line's words, lower case, in the model's group and option order.
constexpr std::array<GroupWords, kGroupCount> kWords = {{
    {Group::VideoSize, "video-size", {"1080p30", "720p60"}},
    {Group::VideoQuality, "quality", {"super-fine", "fine"}},
    {Group::Flicker, "flicker", {"50hz", "60hz"}},
    {Group::Color, "color", {"natural", "vivid", "pale"}},
    {Group::TimeStamp, "time-stamp", {"enable", "disable"}},
}};

// A word for every option and none beyond them.
static_assert([] {
  for (std::size_t at = 0; at < kGroups.size(); ++at) {
    if (kWords[at].group != kGroups[at].group)
      return false;
    for (std::size_t option = 0; option < kWords[at].words.size(); ++option)
      if (kWords[at].words[option].empty() != (option >= kGroups[at].optionCount))
        return false;
  }
  return true;
}());

} // namespace

const std::array<ChoiceGroup, kGroupCount>& ChoiceGroups() {
  return kGroups;
}

const ChoiceGroup& GroupOf(Group group) {
  return ChoiceGroups()[static_cast<std::size_t>(group)];
}

ChoiceSet DefaultChoiceSet() {
  ChoiceSet choices;
  for (const auto& group : ChoiceGroups())
    choices[group.group] = group.defaultOption;
  return choices;
}

std::vector<ChoiceSet> AllChoiceSets() {
  std::vector<ChoiceSet> sets(1);
  for (const auto& group : ChoiceGroups()) {
    std::vector<ChoiceSet> next;
    for (const auto& partial : sets)
      for (std::size_t option = 0; option < group.optionCount; ++option) {
        auto choices = partial;
        choices[group.group] = option;
        next.push_back(choices);
      }
    sets = std::move(next);
  }
  return sets;
}

std::string OptionLine(Group group, std::size_t option) {
  const auto& choiceGroup = GroupOf(group);
  std::string line(choiceGroup.key);
  line += '=';
  line += choiceGroup.options.at(option).code;
  return line;
}

std::optional<std::size_t> FindOption(Group group, std::string_view line) {
  for (std::size_t option = 0; option < GroupOf(group).optionCount; ++option)
    if (line == OptionLine(group, option))
      return option;
  return std::nullopt;
}

std::size_t LongestOptionLine() {
  std::size_t longest = 0;
  for (const auto& group : ChoiceGroups())
    longest = std::max(longest, group.key.size() + 2);
  return longest;
}

const std::array<GroupWords, kGroupCount>& OptionWords() {
  return kWords;
}

const GroupWords& WordsOf(Group group) {
  return kWords[static_cast<std::size_t>(group)];
}

std::optional<std::size_t> FindOptionWord(Group group, std::string_view word) {
  for (std::size_t option = 0; option < GroupOf(group).optionCount; ++option)
    if (rtl::MatchesIgnoringCase(word, WordsOf(group).words[option]))
      return option;
  return std::nullopt;
}

} // namespace settings
