#pragma once

#include <QRgb>

#include <cstdint>

// One row of a window's design: what the control is, where it stands in twips
// and how it looks. Windows keep their rows in tables that read like the design.
enum class ControlKind {
  Label,    // a plain or clickable label; transparent, plain text
  Field,    // a single-line text field
  Button,   // a command button; its caption may carry an access key ("&Save")
  Frame,    // a captioned frame that holds other controls
  Picture,  // a label showing a picture; text is the picture's name (resources/)
  Line,     // a horizontal line
};

struct ControlFont {
  const char* family = nullptr;  // nullptr: the window's default font
  double points = 0;
  bool bold = false;
};

inline constexpr ControlFont kDefaultFont{};
inline constexpr ControlFont kArial12Bold{"Arial", 12, true};
inline constexpr ControlFont kArial1425Bold{"Arial", 14.25, true};
inline constexpr ControlFont kArial975Bold{"Arial", 9.75, true};
inline constexpr ControlFont kArial825Bold{"Arial", 8.25, true};
inline constexpr ControlFont kArial825{"Arial", 8.25, false};
inline constexpr ControlFont kSansSerif975Bold{"MS Sans Serif", 9.75, true};
inline constexpr ControlFont kSansSerif12Bold{"MS Sans Serif", 12, true};

// Colours carry their alpha, so 0 can mean "as the platform has it".
using ControlColour = QRgb;
inline constexpr ControlColour kDefaultColour = 0;
inline constexpr ControlColour kWhite = 0xFFFFFFFF;
inline constexpr ControlColour kBlack = 0xFF000000;
inline constexpr ControlColour kGrey = 0xFFC0C0C0;
inline constexpr ControlColour kLightYellow = 0xFFFFFFC0;
inline constexpr ControlColour kDarkBlue = 0xFF000040;
inline constexpr ControlColour kBlue = 0xFF0000FF;
// The classic desktop's system colours the design names.
inline constexpr ControlColour kLight3DColour = 0xFFE3E3E3;
inline constexpr ControlColour kActiveBorderColour = 0xFFB4B4B4;
inline constexpr ControlColour kInfoBackgroundColour = 0xFFFFFFE1;

inline constexpr int kNoTabIndex = -1;

struct ControlRow {
  const char* name;
  ControlKind kind;
  const char* text;     // caption or start text; a picture's name
  const char* toolTip;  // nullptr: none
  int left;             // twips, within the container
  int top;
  int width;
  int height;
  ControlFont font = kDefaultFont;
  ControlColour textColour = kDefaultColour;
  ControlColour background = kDefaultColour;
  int tabIndex = kNoTabIndex;
  const char* container = nullptr;  // a frame's name; nullptr: the window
};
