#pragma once
// The window as designed, spelled out once for every test tree that checks it: the form, then
// its components in the order in which the form description creates them. Portable: the form
// reader's host tests use it as well as the window tests.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

// Pixels at 96 dpi: the form's outer rectangle on the screen, a control's place in the client
// area of its parent.
struct DesignedBounds {
  int left, top, width, height;
};

struct DesignedComponent {
  std::string_view name;
  std::string_view className;
  std::string_view parent; // empty for the form itself
  std::optional<DesignedBounds> bounds;
  std::optional<std::string_view> text; // the caption, or an edit's text
  std::optional<int> fontHeight;        // none: the parent's font
  std::optional<int> tabOrder;          // none: outside the tab order
};

namespace design {

inline constexpr std::nullopt_t none = std::nullopt;

inline constexpr DesignedComponent kComponents[] = {
    {"Form1", "TForm1", "", DesignedBounds{170, 133, 929, 607}, "KLV-305D Derira ZED Setup Ver1.0",
     -11, none},
    {"Label1", "TLabel", "Form1", DesignedBounds{136, 16, 500, 37},
     "Configuration Utility for Derira ZED", -32, none},
    {"Image1", "TImage", "Form1", DesignedBounds{704, 8, 73, 57}, none, none, none},
    {"Label3", "TLabel", "Form1", DesignedBounds{40, 104, 146, 24}, "Date&&Time Sync.", -19, none},
    {"Label8", "TLabel", "Form1", DesignedBounds{40, 328, 151, 24}, "Video Frame Size", -19, none},
    {"Label9", "TLabel", "Form1", DesignedBounds{472, 104, 101, 24}, "Time Stamp", -19, none},
    {"Label10", "TLabel", "Form1", DesignedBounds{40, 208, 112, 24}, "Video Quality", -19, none},
    {"Label11", "TLabel", "Form1", DesignedBounds{472, 208, 174, 24}, "Optical Sourec Freq.", -19,
     none},
    {"Label12", "TLabel", "Form1", DesignedBounds{480, 328, 45, 24}, "Color", -19, none},
    {"Button1", "TButton", "Form1", DesignedBounds{96, 504, 225, 33}, "Create configuration file",
     -19, 0},
    {"Button2", "TButton", "Form1", DesignedBounds{384, 504, 137, 33}, "Exit", -19, 1},
    {"Button3", "TButton", "Form1", DesignedBounds{576, 504, 225, 33}, "Default setting", -19, 2},
    {"Edit1", "TEdit", "Form1", DesignedBounds{56, 152, 337, 37}, "   ", -24, 3},
    {"GroupBox1", "TGroupBox", "Form1", DesignedBounds{40, 384, 385, 49}, none, none, 4},
    {"RadioButton15", "TRadioButton", "GroupBox1", DesignedBounds{48, 21, 113, 17}, "1080p@30", -16,
     0},
    {"RadioButton16", "TRadioButton", "GroupBox1", DesignedBounds{256, 21, 113, 17}, "720p@60", -16,
     1},
    {"GroupBox6", "TGroupBox", "Form1", DesignedBounds{472, 144, 385, 49}, none, none, 5},
    {"RadioButton17", "TRadioButton", "GroupBox6", DesignedBounds{56, 19, 113, 17}, "Enable", -16,
     0},
    {"RadioButton18", "TRadioButton", "GroupBox6", DesignedBounds{256, 19, 113, 17}, " Disable",
     -16, 1},
    {"GroupBox7", "TGroupBox", "Form1", DesignedBounds{40, 248, 385, 49}, none, none, 6},
    {"RadioButton19", "TRadioButton", "GroupBox7", DesignedBounds{48, 19, 113, 17}, "Super Fine",
     -16, 0},
    {"RadioButton20", "TRadioButton", "GroupBox7", DesignedBounds{256, 19, 113, 17}, "Fine", -16,
     1},
    {"GroupBox9", "TGroupBox", "Form1", DesignedBounds{472, 384, 385, 49}, none, none, 7},
    {"RadioButton23", "TRadioButton", "GroupBox9", DesignedBounds{24, 19, 113, 17}, "Natural", -16,
     0},
    {"RadioButton24", "TRadioButton", "GroupBox9", DesignedBounds{160, 19, 113, 17}, "Vivid", -16,
     1},
    {"RadioButton25", "TRadioButton", "GroupBox9", DesignedBounds{280, 19, 80, 17}, "Pale", -16, 2},
    {"GroupBox8", "TGroupBox", "Form1", DesignedBounds{472, 248, 385, 49}, none, none, 8},
    {"RadioButton21", "TRadioButton", "GroupBox8", DesignedBounds{56, 19, 113, 17}, "50Hz", -16, 0},
    {"RadioButton22", "TRadioButton", "GroupBox8", DesignedBounds{256, 19, 113, 17}, "60Hz", -16,
     1},
    {"Timer1", "TTimer", "Form1", none, none, none, none},
};

} // namespace design

using design::kComponents;

inline constexpr const DesignedComponent& kDesignedForm = kComponents[0];

// The component of that name; the tests name only components that the design has.
constexpr const DesignedComponent& Designed(std::string_view name) {
  for (const auto& component : kComponents)
    if (component.name == name)
      return component;
  throw std::out_of_range("no component " + std::string(name) + " in the design");
}

// The bounds of a component that has them.
constexpr const DesignedBounds& DesignedBoundsOf(std::string_view name) {
  return Designed(name).bounds.value();
}

} // namespace testing_support
