// The program's form description holds exactly the window that the program is designed to show.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Rendered.h"
#include "forms/Unit1Form.h"
#include "support/DesignedForm.h"

namespace {

using forms::dfm::Object;
using testing_support::FindComponent;
using testing_support::Unit1Form;

using testing_support::DesignedBounds;
using testing_support::DesignedComponent;
using testing_support::kComponents;
using Row = DesignedComponent;

using Number = std::optional<long long>;
constexpr auto none = std::nullopt;

Number NumberOf(std::optional<int> value) {
  return value ? Number(*value) : none;
}

Number BoundOf(const Row& row, int DesignedBounds::*field) {
  return row.bounds ? Number((*row.bounds).*field) : none;
}

std::optional<std::string> TextOf(const Row& row) {
  return row.text ? std::optional<std::string>(*row.text) : none;
}

struct Setting {
  std::string_view component;
  std::string_view property;
  std::string_view value; // as Rendered() shows it
};

// Everything else the description sets: the window's own settings, resources and bindings.
const Setting kSettings[] = {
    {"Form1", "Color", "clSkyBlue"},
    {"Form1", "Icon.ResourceName", R"("MAINICON")"},
    {"Form1", "OldCreateOrder", "False"},
    {"Form1", "OnCreate", "FormCreate"},
    {"Form1", "PixelsPerInch", "96"},
    {"Form1", "TextHeight", "13"},
    {"Image1", "Picture.ResourceName", R"("PICTURE")"},
    // Each label names the control it labels, for a screen reader.
    {"Label3", "FocusControl", "Edit1"},
    {"Label8", "FocusControl", "GroupBox1"},
    {"Label9", "FocusControl", "GroupBox6"},
    {"Label10", "FocusControl", "GroupBox7"},
    {"Label11", "FocusControl", "GroupBox8"},
    {"Label12", "FocusControl", "GroupBox9"},
    {"Button1", "OnClick", "Button1Click"},
    {"Button2", "OnClick", "Button2Click"},
    {"Button3", "OnClick", "Button3Click"},
    {"Timer1", "Interval", "1000"},
    {"Timer1", "OnTimer", "Timer1Timer"},
};

constexpr std::string_view kFontProperties[] = {"Font.Charset", "Font.Color", "Font.Height",
                                                "Font.Name", "Font.Style"};

std::string_view TextProperty(const Row& row) {
  return row.className == "TEdit" ? "Text" : "Caption";
}

Number IntegerOf(const Object& object, std::string_view name) {
  const auto* property = object.Find(name);
  if (property == nullptr)
    return none;
  EXPECT_EQ(property->value.kind, forms::dfm::Value::Kind::Integer) << name;
  return property->value.integer;
}

std::optional<std::string> StringOf(const Object& object, std::string_view name) {
  const auto* property = object.Find(name);
  if (property == nullptr)
    return none;
  EXPECT_EQ(property->value.kind, forms::dfm::Value::Kind::String) << name;
  return property->value.text;
}

std::optional<std::string> RenderedOf(const Object& object, std::string_view name) {
  const auto* property = object.Find(name);
  if (property == nullptr)
    return none;
  return testing_support::Rendered(property->value);
}

TEST(Unit1Form, ComponentsAreCreatedInTheTablesOrderUnderTheirParents) {
  const auto placed = testing_support::InCreationOrder(Unit1Form());
  ASSERT_EQ(placed.size(), std::size(kComponents));
  for (std::size_t at = 0; at < placed.size(); ++at) {
    const Row& row = kComponents[at];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(placed[at].object->name, row.name);
    EXPECT_EQ(placed[at].object->className, row.className);
    EXPECT_EQ(placed[at].parent == nullptr ? "" : placed[at].parent->name, row.parent);
  }
}

TEST(Unit1Form, PositionsSizesTextsFontHeightsAndTabOrderAreTheTables) {
  for (const Row& row : kComponents) {
    SCOPED_TRACE(row.name);
    const Object* component = FindComponent(Unit1Form(), row.name).object;
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(IntegerOf(*component, "Left"), BoundOf(row, &DesignedBounds::left));
    EXPECT_EQ(IntegerOf(*component, "Top"), BoundOf(row, &DesignedBounds::top));
    EXPECT_EQ(IntegerOf(*component, "Width"), BoundOf(row, &DesignedBounds::width));
    EXPECT_EQ(IntegerOf(*component, "Height"), BoundOf(row, &DesignedBounds::height));
    // Byte for byte: the doubled ampersand and the leading blank are part of the captions.
    EXPECT_EQ(StringOf(*component, TextProperty(row)), TextOf(row));
    EXPECT_EQ(IntegerOf(*component, "Font.Height"), NumberOf(row.fontHeight));
    EXPECT_EQ(IntegerOf(*component, "TabOrder"), NumberOf(row.tabOrder));
  }
}

TEST(Unit1Form, EveryOwnFontIsMsSansSerifWithDefaultCharsetColourAndNoStyle) {
  for (const Row& row : kComponents) {
    if (!row.fontHeight)
      continue;
    SCOPED_TRACE(row.name);
    const Object* component = FindComponent(Unit1Form(), row.name).object;
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(RenderedOf(*component, "Font.Charset"), "DEFAULT_CHARSET");
    EXPECT_EQ(RenderedOf(*component, "Font.Color"), "clWindowText");
    EXPECT_EQ(RenderedOf(*component, "Font.Name"), R"("MS Sans Serif")");
    EXPECT_EQ(RenderedOf(*component, "Font.Style"), "[]");
    if (row.name != "Form1") {
      EXPECT_EQ(RenderedOf(*component, "ParentFont"), "False");
    }
  }
}

TEST(Unit1Form, WindowSettingsResourcesAndHandlerBindings) {
  for (const Setting& setting : kSettings) {
    SCOPED_TRACE(std::string(setting.component) + "." + std::string(setting.property));
    const Object* component = FindComponent(Unit1Form(), setting.component).object;
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(RenderedOf(*component, setting.property), setting.value);
  }
}

// Whatever the tables do not name keeps its class default: no Checked, no Default, no Caption
// on the frames, no position for the timer.
TEST(Unit1Form, SetsNothingBeyondTheTables) {
  for (const Row& row : kComponents) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> expected;
    if (row.bounds)
      expected.insert(expected.end(), {"Left", "Top", "Width", "Height"});
    if (row.text)
      expected.emplace_back(TextProperty(row));
    if (row.fontHeight) {
      expected.insert(expected.end(), std::begin(kFontProperties), std::end(kFontProperties));
      if (row.name != "Form1")
        expected.emplace_back("ParentFont");
    }
    if (row.tabOrder)
      expected.emplace_back("TabOrder");
    for (const Setting& setting : kSettings)
      if (setting.component == row.name)
        expected.emplace_back(setting.property);

    const Object* component = FindComponent(Unit1Form(), row.name).object;
    ASSERT_NE(component, nullptr);
    std::vector<std::string> actual;
    for (const auto& property : component->properties)
      actual.push_back(property.name);
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
  }
}

} // namespace
