#pragma once

#include "script/script_document.h"
#include "ui/control_table.h"

#include <array>

class BuiltControls;
class QLineEdit;

// The 25 line fields and the path field a window writes its blank script from.
struct BlankScriptFields {
  std::array<const QLineEdit*, kScriptLineCount> lines{};
  const QLineEdit* path = nullptr;
};

// A row of the unseen line fields the blank script is written from, 855 x 285
// twips each, holding the placeholder line.
constexpr ControlRow BlankScriptLineRow(const char* name, int left, int top,
                                        int tabIndex = kNoTabIndex) {
  return {name, ControlKind::Field, kEmptyLineTextLatin1, nullptr,        left,    top, 855,
          285,  kDefaultFont,       kDefaultColour,       kDefaultColour, tabIndex};
}

// The row of the unseen path field the blank script is written to.
constexpr ControlRow BlankScriptPathRow(int left, int top, int tabIndex = kNoTabIndex) {
  return {"Text210",    ControlKind::Field, kDefaultScriptPathLatin1, nullptr, left, top, 855, 285,
          kDefaultFont, kDefaultColour,     kDefaultColour,           tabIndex};
}

// Finds the fields Text1 to Text25 and Text210 among a window's controls.
BlankScriptFields FindBlankScriptFields(const BuiltControls& controls);

// The main menu's button announces a "blanco" script, every other control a "blank" one.
enum class BlankScriptNotice { Blanco, Blank };

// Announces the blank script, writes the fields' texts to the file the path
// field names and tells the player how it went: the result message, or the
// error with its number, text and path.
void GenerateBlankScript(const BlankScriptFields& fields, BlankScriptNotice notice);
