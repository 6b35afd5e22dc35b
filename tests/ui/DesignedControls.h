#pragma once
#include <windows.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Probe.h"
#include "support/DesignedForm.h"

namespace ui_testing {

enum class Kind { Label, Image, PushButton, Edit, Frame, Radio };

// One control of the window as designed, from the shared design: 96-dpi pixels in the client
// area of its parent; the frames and the picture with the form's font, no text where none is
// designed, tab order -1 outside the tab order.
struct Designed {
  std::string_view name;
  Kind kind;
  std::string_view parent;
  int left, top, width, height; // a label's size is its caption's, measured with its font
  std::string_view text;
  int fontHeight;
  int tabOrder;
};

inline constexpr int kFormFontHeight = *testing_support::kDesignedForm.fontHeight;

constexpr Kind KindOf(std::string_view className) {
  constexpr std::pair<std::string_view, Kind> kKinds[] = {
      {"TLabel", Kind::Label}, {"TImage", Kind::Image},    {"TButton", Kind::PushButton},
      {"TEdit", Kind::Edit},   {"TGroupBox", Kind::Frame}, {"TRadioButton", Kind::Radio},
  };
  for (const auto& [name, kind] : kKinds)
    if (name == className)
      return kind;
  throw std::invalid_argument("no control class " + std::string(className));
}

constexpr bool IsControl(const testing_support::DesignedComponent& component) {
  return !component.parent.empty() && component.bounds;
}

// The controls of the shared design, as these tests look at them.
inline constexpr auto kDesigned = [] {
  constexpr std::size_t count = [] {
    std::size_t controls = 0;
    for (const auto& component : testing_support::kComponents)
      controls += IsControl(component) ? 1u : 0u;
    return controls;
  }();
  std::array<Designed, count> controls{};
  std::size_t at = 0;
  for (const auto& component : testing_support::kComponents)
    if (IsControl(component)) {
      const auto& bounds = *component.bounds;
      controls[at++] = {component.name,
                        KindOf(component.className),
                        component.parent,
                        bounds.left,
                        bounds.top,
                        bounds.width,
                        bounds.height,
                        component.text.value_or(""),
                        component.fontHeight.value_or(kFormFontHeight),
                        component.tabOrder.value_or(-1)};
    }
  return controls;
}();

// The window as designed: outer rectangle on the screen, title and colour.
inline constexpr RECT kFormRect = [] {
  const auto& form = *testing_support::kDesignedForm.bounds;
  return RECT{form.left, form.top, form.left + form.width, form.top + form.height};
}();
inline Box BoxOf(const testing_support::DesignedBounds& bounds) {
  return {bounds.left, bounds.top, bounds.width, bounds.height};
}
inline constexpr std::string_view kDesignedTitle = *testing_support::kDesignedForm.text;
inline constexpr std::string_view kRestoredTitle = "Derira ZED Setup Ver1.0";
inline constexpr COLORREF kSkyBlue = RGB(166, 202, 240);

// The radio buttons of each frame, in the order in which Tab reaches the frames.
struct Frame {
  std::string_view name;
  std::string_view radios[3];
  std::string_view defaultRadio;
};
inline constexpr Frame kFramesInTabOrder[] = {
    {"GroupBox1", {"RadioButton15", "RadioButton16"}, "RadioButton15"},
    {"GroupBox6", {"RadioButton17", "RadioButton18"}, "RadioButton17"},
    {"GroupBox7", {"RadioButton19", "RadioButton20"}, "RadioButton19"},
    {"GroupBox9", {"RadioButton23", "RadioButton24", "RadioButton25"}, "RadioButton23"},
    {"GroupBox8", {"RadioButton21", "RadioButton22"}, "RadioButton21"},
};

} // namespace ui_testing
