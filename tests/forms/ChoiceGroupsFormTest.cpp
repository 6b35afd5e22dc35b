// The camera settings model names components of the form; the two must never drift apart.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Unit1Form.h"
#include "settings/CameraSettings.h"

namespace {

using forms::dfm::Object;
using testing_support::FindComponent;
using testing_support::Unit1Form;

std::optional<std::string> CaptionOf(const Object& object) {
  const auto* caption = object.Find("Caption");
  if (caption == nullptr || caption->value.kind != forms::dfm::Value::Kind::String)
    return std::nullopt;
  return caption->value.text;
}

TEST(ChoiceGroupsOnTheForm, EachGroupsLabelNamesIt) {
  for (const auto& group : settings::ChoiceGroups()) {
    SCOPED_TRACE(group.key);
    const auto label = FindComponent(Unit1Form(), group.label);
    ASSERT_NE(label.object, nullptr);
    EXPECT_EQ(label.object->className, "TLabel");
    EXPECT_EQ(CaptionOf(*label.object), group.labelCaption);
  }
}

// A frame is one radio group: what else lived in it would join the group.
TEST(ChoiceGroupsOnTheForm, EachFrameHoldsExactlyTheGroupsOptionsInOrder) {
  for (const auto& group : settings::ChoiceGroups()) {
    SCOPED_TRACE(group.key);
    const auto frame = FindComponent(Unit1Form(), group.frame);
    ASSERT_NE(frame.object, nullptr);
    EXPECT_EQ(frame.object->className, "TGroupBox");

    std::vector<std::string> expected;
    for (std::size_t at = 0; at < group.optionCount; ++at)
      expected.emplace_back(group.options[at].radioButton);
    std::vector<std::string> held;
    for (const auto& child : frame.object->children)
      held.push_back(child.name);
    EXPECT_EQ(held, expected);

    for (std::size_t at = 0; at < group.optionCount; ++at) {
      const auto& option = group.options[at];
      const auto button = FindComponent(Unit1Form(), option.radioButton);
      ASSERT_NE(button.object, nullptr) << option.radioButton;
      EXPECT_EQ(button.object->className, "TRadioButton") << option.radioButton;
      EXPECT_EQ(button.parent, frame.object) << option.radioButton;
      EXPECT_EQ(CaptionOf(*button.object), option.caption) << option.radioButton;
    }
  }
}

TEST(ChoiceGroupsOnTheForm, EveryRadioButtonOnTheFormIsAnOption) {
  std::size_t options = 0;
  for (const auto& group : settings::ChoiceGroups())
    options += group.optionCount;
  std::size_t radioButtons = 0;
  for (const auto& placed : testing_support::InCreationOrder(Unit1Form()))
    if (placed.object->className == "TRadioButton")
      ++radioButtons;
  EXPECT_EQ(radioButtons, options);
}

} // namespace
