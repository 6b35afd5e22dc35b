#pragma once
#include <windows.h>

#include <span>
#include <string_view>

namespace ui_testing {

enum class Kind { Label, Image, PushButton, Edit, Frame, Radio };

// One control of the window as designed: 96-dpi pixels in the client area of its parent.
struct Designed {
  std::string_view name;
  Kind kind;
  std::string_view parent;
  int left, top, width, height; // a label's size is its caption's, measured with its font
  std::string_view text;
  int fontHeight; // the frames and the picture have the form's
  int tabOrder;   // -1: none
};

inline constexpr int kFormFontHeight = -11;

inline constexpr Designed kDesigned[] = {
    {"Label1", Kind::Label, "Form1", 136, 16, 500, 37, "Configuration Utility for Derira ZED", -32, -1},
    {"Image1", Kind::Image, "Form1", 704, 8, 73, 57, "", kFormFontHeight, -1},
    {"Label3", Kind::Label, "Form1", 40, 104, 146, 24, "Date&&Time Sync.", -19, -1},
    {"Label8", Kind::Label, "Form1", 40, 328, 151, 24, "Video Frame Size", -19, -1},
    {"Label9", Kind::Label, "Form1", 472, 104, 101, 24, "Time Stamp", -19, -1},
    {"Label10", Kind::Label, "Form1", 40, 208, 112, 24, "Video Quality", -19, -1},
    {"Label11", Kind::Label, "Form1", 472, 208, 174, 24, "Optical Sourec Freq.", -19, -1},
    {"Label12", Kind::Label, "Form1", 480, 328, 45, 24, "Color", -19, -1},
    {"Button1", Kind::PushButton, "Form1", 96, 504, 225, 33, "Create configuration file", -19, 0},
    {"Button2", Kind::PushButton, "Form1", 384, 504, 137, 33, "Exit", -19, 1},
    {"Button3", Kind::PushButton, "Form1", 576, 504, 225, 33, "Default setting", -19, 2},
    {"Edit1", Kind::Edit, "Form1", 56, 152, 337, 37, "   ", -24, 3},
    {"GroupBox1", Kind::Frame, "Form1", 40, 384, 385, 49, "", kFormFontHeight, 4},
    {"RadioButton15", Kind::Radio, "GroupBox1", 48, 21, 113, 17, "1080p@30", -16, 0},
    {"RadioButton16", Kind::Radio, "GroupBox1", 256, 21, 113, 17, "720p@60", -16, 1},
    {"GroupBox6", Kind::Frame, "Form1", 472, 144, 385, 49, "", kFormFontHeight, 5},
    {"RadioButton17", Kind::Radio, "GroupBox6", 56, 19, 113, 17, "Enable", -16, 0},
    {"RadioButton18", Kind::Radio, "GroupBox6", 256, 19, 113, 17, " Disable", -16, 1},
    {"GroupBox7", Kind::Frame, "Form1", 40, 248, 385, 49, "", kFormFontHeight, 6},
    {"RadioButton19", Kind::Radio, "GroupBox7", 48, 19, 113, 17, "Super Fine", -16, 0},
    {"RadioButton20", Kind::Radio, "GroupBox7", 256, 19, 113, 17, "Fine", -16, 1},
    {"GroupBox9", Kind::Frame, "Form1", 472, 384, 385, 49, "", kFormFontHeight, 7},
    {"RadioButton23", Kind::Radio, "GroupBox9", 24, 19, 113, 17, "Natural", -16, 0},
    {"RadioButton24", Kind::Radio, "GroupBox9", 160, 19, 113, 17, "Vivid", -16, 1},
    {"RadioButton25", Kind::Radio, "GroupBox9", 280, 19, 80, 17, "Pale", -16, 2},
    {"GroupBox8", Kind::Frame, "Form1", 472, 248, 385, 49, "", kFormFontHeight, 8},
    {"RadioButton21", Kind::Radio, "GroupBox8", 56, 19, 113, 17, "50Hz", -16, 0},
    {"RadioButton22", Kind::Radio, "GroupBox8", 256, 19, 113, 17, "60Hz", -16, 1},
};

// The window as designed: outer rectangle on the screen, title and colour.
inline constexpr RECT kFormRect{170, 133, 170 + 929, 133 + 607};
inline constexpr std::string_view kDesignedTitle = "KLV-305D Derira ZED Setup Ver1.0";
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
