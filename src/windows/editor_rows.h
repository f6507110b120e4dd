#pragma once

#include "ui/control_table.h"

// Rows that the tables of more than one editor window use alike.

inline constexpr char kKeyFieldTip[] = "Enter a key to configure on your keyboard";

// A button beyond the right edge of the other features and view all lines windows.
constexpr ControlRow OutsideButton(const char* name, const char* caption, int top, int width,
                                   int tabIndex, ControlColour face = kDefaultColour) {
  return {name, ControlKind::Button, caption,        nullptr, 7440,    top, width,
          375,  kArial825,           kDefaultColour, face,    tabIndex};
}
