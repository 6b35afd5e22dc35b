// The program's form description holds exactly the window that the program is designed to show.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "forms/Rendered.h"
#include "forms/Unit1Form.h"

namespace {

using forms::dfm::Object;
using testing_support::FindComponent;
using testing_support::Unit1Form;

using Number = std::optional<long long>;
constexpr auto none = std::nullopt;

struct Row {
  std::string_view name;
  std::string_view className;
  std::string_view parent;
  Number left, top, width, height;
  std::optional<std::string_view> caption; // the edit's Text
  Number fontHeight;                       // none: the parent's font
  Number tabOrder;
};

// The window first, then its components in the order in which they are created.
const Row kComponents[] = {
    {"Form1", "TForm1", "", 170, 133, 929, 607, "KLV-305D Derira ZED Setup Ver1.0", -11, none},
    {"Label1", "TLabel", "Form1", 136, 16, 500, 37, "Configuration Utility for Derira ZED", -32,
     none},
    {"Image1", "TImage", "Form1", 704, 8, 73, 57, none, none, none},
    {"Label3", "TLabel", "Form1", 40, 104, 146, 24, "Date&&Time Sync.", -19, none},
    {"Label8", "TLabel", "Form1", 40, 328, 151, 24, "Video Frame Size", -19, none},
    {"Label9", "TLabel", "Form1", 472, 104, 101, 24, "Time Stamp", -19, none},
    {"Label10", "TLabel", "Form1", 40, 208, 112, 24, "Video Quality", -19, none},
    {"Label11", "TLabel", "Form1", 472, 208, 174, 24, "Optical Sourec Freq.", -19, none},
    {"Label12", "TLabel", "Form1", 480, 328, 45, 24, "Color", -19, none},
    {"Button1", "TButton", "Form1", 96, 504, 225, 33, "Create configuration file", -19, 0},
    {"Button2", "TButton", "Form1", 384, 504, 137, 33, "Exit", -19, 1},
    {"Button3", "TButton", "Form1", 576, 504, 225, 33, "Default setting", -19, 2},
    {"Edit1", "TEdit", "Form1", 56, 152, 337, 37, "   ", -24, 3},
    {"GroupBox1", "TGroupBox", "Form1", 40, 384, 385, 49, none, none, 4},
    {"RadioButton15", "TRadioButton", "GroupBox1", 48, 21, 113, 17, "1080p@30", -16, 0},
    {"RadioButton16", "TRadioButton", "GroupBox1", 256, 21, 113, 17, "720p@60", -16, 1},
    {"GroupBox6", "TGroupBox", "Form1", 472, 144, 385, 49, none, none, 5},
    {"RadioButton17", "TRadioButton", "GroupBox6", 56, 19, 113, 17, "Enable", -16, 0},
    {"RadioButton18", "TRadioButton", "GroupBox6", 256, 19, 113, 17, " Disable", -16, 1},
    {"GroupBox7", "TGroupBox", "Form1", 40, 248, 385, 49, none, none, 6},
    {"RadioButton19", "TRadioButton", "GroupBox7", 48, 19, 113, 17, "Super Fine", -16, 0},
    {"RadioButton20", "TRadioButton", "GroupBox7", 256, 19, 113, 17, "Fine", -16, 1},
    {"GroupBox9", "TGroupBox", "Form1", 472, 384, 385, 49, none, none, 7},
    {"RadioButton23", "TRadioButton", "GroupBox9", 24, 19, 113, 17, "Natural", -16, 0},
    {"RadioButton24", "TRadioButton", "GroupBox9", 160, 19, 113, 17, "Vivid", -16, 1},
    {"RadioButton25", "TRadioButton", "GroupBox9", 280, 19, 80, 17, "Pale", -16, 2},
    {"GroupBox8", "TGroupBox", "Form1", 472, 248, 385, 49, none, none, 8},
    {"RadioButton21", "TRadioButton", "GroupBox8", 56, 19, 113, 17, "50Hz", -16, 0},
    {"RadioButton22", "TRadioButton", "GroupBox8", 256, 19, 113, 17, "60Hz", -16, 1},
    {"Timer1", "TTimer", "Form1", none, none, none, none, none, none, none},
};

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
    EXPECT_EQ(IntegerOf(*component, "Left"), row.left);
    EXPECT_EQ(IntegerOf(*component, "Top"), row.top);
    EXPECT_EQ(IntegerOf(*component, "Width"), row.width);
    EXPECT_EQ(IntegerOf(*component, "Height"), row.height);
    // Byte for byte: the doubled ampersand and the leading blank are part of the captions.
    EXPECT_EQ(StringOf(*component, TextProperty(row)), row.caption);
    EXPECT_EQ(IntegerOf(*component, "Font.Height"), row.fontHeight);
    EXPECT_EQ(IntegerOf(*component, "TabOrder"), row.tabOrder);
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
    if (row.left)
      expected.insert(expected.end(), {"Left", "Top", "Width", "Height"});
    if (row.caption)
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
