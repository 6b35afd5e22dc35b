#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "settings/CameraSettings.h"

namespace settings {

// How a command line names a choice group and its options: a table kept beside the model's
// table and checked against it when it compiles.
struct GroupWords {
  Group group;
  std::string_view option;               // the command-line option, without its "--"
  std::array<std::string_view, 3> words; // one for each option of the group, in option order
};

const std::array<GroupWords, kGroupCount>& OptionWords();
const GroupWords& WordsOf(Group group);

// The option of `group` that `word` names, in any case of its letters.
std::optional<std::size_t> FindOptionWord(Group group, std::string_view word);

} // namespace settings
