/*
 * Builds the step-3 window out of three constant tables: 24 slot fields stacked down the window,
 * seven white links beneath them, and fields and buttons placed past the right edge. The
 * constructor builds every row with BuildControls and hands EditorWindow the controls that
 * FindEditorControls picked out by name. It then connects loading, clearing, the three run-speed
 * writes and the moves to other windows. It ends by loading the script, so the slots are filled as
 * the window first appears.
 */
#include "windows/view_all_lines_window.h"

#include "builders/key_function_lines.h"
#include "script/script_document.h"
#include "ui/control_builder.h"
#include "ui/control_table.h"
#include "ui/form_names.h"
#include "windows/editor_rows.h"

namespace {

using enum ControlKind;

// Slot N stands at top 120 + 240 (N - 1), across the whole window.
constexpr ControlRow SlotLine(const char* name, int slot, int tabIndex,
                              ControlFont font = kDefaultFont) {
  // Every slot shares left 120, width 6855 and height 285. With a 240 step, slot 1 sits at top 120
  // and slot 24 at 5640, reaching down to 5925, above the first row of links at 6120. Each field
  // is 45 taller than the step, so neighbouring slots overlap by 45.
  return {name, Field, nullptr,        nullptr,        120,     120 + 240 * (slot - 1), 6855,
          285,  font,  kDefaultColour, kLight3DColour, tabIndex};
}
// Links take height 255, the kArial12Bold font in white, and no tab index. The table places them
// in three columns at left 240, 3000 and 4800, and in rows at tops 6120, 6480 and 6840.
constexpr ControlRow Link(const char* name, const char* caption, const char* toolTip, int left,
                          int top, int width) {
  return {name, Label, caption, toolTip, left, top, width, 255, kArial12Bold, kWhite};
}
// Left 7440 lies past the window's width of 7110, which is what keeps these rows out of sight.
constexpr ControlRow OutsideField(const char* name, const char* text, const char* toolTip, int top,
                                  int width, int tabIndex, ControlFont font = kArial825) {
  return {name,  Field, text, toolTip,        7440,           top,
          width, 285,   font, kDefaultColour, kDefaultColour, tabIndex};
}

// The tab moves from slot 14 to slot 16; slot 15 takes the focus last of all.
constexpr ControlRow kLineRows[] = {
    SlotLine("Text1", 1, 11, kArial825),
    SlotLine("Text2", 2, 12, kArial825),
    SlotLine("Text3", 3, 13),
    SlotLine("Text4", 4, 14),
    SlotLine("Text5", 5, 15),
    SlotLine("Text6", 6, 16),
    SlotLine("Text7", 7, 17),
    SlotLine("Text8", 8, 21),
    SlotLine("Text9", 9, 22),
    SlotLine("Text10", 10, 23),
    SlotLine("Text11", 11, 24),
    SlotLine("Text12", 12, 25),
    SlotLine("Text13", 13, 26),
    SlotLine("Text14", 14, 27),
    SlotLine("Text15", 15, 40),
    SlotLine("Text16", 16, 28),
    SlotLine("Text17", 17, 29),
    SlotLine("Text18", 18, 30),
    SlotLine("Text19", 19, 31),
    SlotLine("Text20", 20, 32),
    SlotLine("Text21", 21, 33),
    SlotLine("Text22", 22, 34),
    SlotLine("Text23", 23, 35),
    SlotLine("Text24", 24, 36),
};

// This constructor connects Label1, Label2 and Label23; the other four links get no handler here.
constexpr ControlRow kLinkRows[] = {
    Link("Label1", "Key Bind Functions", "Go to key bind functions", 240, 6120, 2295),
    Link("Label2", "Other Features ", "Other Feautures ", 240, 6480, 1935),
    Link("Label27", "Back To Main", "Go back to main screen", 240, 6840, 1695),
    Link("Label20", "Refresh", "Refresh this window", 3000, 6120, 975),
    Link("Label25", "Load Script", "Will load the CFG script", 3000, 6480, 1455),
    Link("Label26", "Save Script", "Will save the CFG script", 3000, 6840, 1455),
    Link("Label23", "Clear Fields", "Clear all text fields ", 4800, 6120, 1455),
};

// Beyond the right edge: never seen, yet reached by the keyboard. The window
// opens with the focus in the path field.
constexpr ControlRow kOutsideRows[] = {
    OutsideField("Text100", nullptr, nullptr, 240, 1215, 9, kDefaultFont),
    OutsideField("Text210", nullptr, nullptr, 600, 1215, 0, kDefaultFont),
    OutsideButton("Command6", "&Clear All Fields", 960, 1335, 39),
    OutsideButton("Command9", "&Load Script", 1320, 1335, 1),
    OutsideButton("Command1", "&Save Script", 1680, 1335, 10, kGrey),
    OutsideButton("Command4", "&Key Bind Functions", 2040, 1335, 38),
    OutsideButton("Command3", "&Back To Main", 2400, 1335, 8),
    {"Text25", Field, nullptr, nullptr, 7440, 3480, 975, 285, kDefaultFont, kDefaultColour,
     kLight3DColour, 37},
    OutsideField("Text101", "a", kKeyFieldTip, 3840, 735, 18),
    OutsideField("Text102", "300", nullptr, 4200, 735, 19),
    OutsideField("Text103", "b", kKeyFieldTip, 4560, 735, 7),
    OutsideField("Text104", "0", nullptr, 4920, 735, 6),
    OutsideField("Text105", "c", kKeyFieldTip, 5280, 735, 4),
    OutsideField("Text106", "800", nullptr, 5640, 735, 3),
    OutsideButton("Command2", "&Set Run Speed 1", 6000, 1575, 20),
    OutsideButton("Command5", "&Set Run Speed 2", 6360, 1575, 5),
    OutsideButton("Command7", "&Set Run Speed 3", 6720, 1575, 2),
};

// The same tables feed BuildControls and the name lookups in every handler below, so a row renamed
// here must also be renamed at each button() or label() call.
constexpr ControlTables kControls{kLineRows, kLinkRows, kOutsideRows};
constexpr EditorControls kEditorControls =
    FindEditorControls(kControls, "Text210", FirstKeyField::Text101);

// "&Set Run Speed 1" to "&Set Run Speed 3".
constexpr ButtonName kRunSpeedButtons[] = {
    kControls.button("Command2"), kControls.button("Command5"), kControls.button("Command7")};

}  // namespace

ViewAllLinesWindow::ViewAllLinesWindow(Navigator& navigator)
    // The caption names the default script, whatever the path field holds.
    : EditorWindow(navigator, FormName::kViewAllLines, kDefaultScriptPath, QSize(7110, 7260),
                   WindowBorder::Fixed) {
  const BuiltControls controls = BuildControls(*this, kControls);
  takeEditorControls(controls, kEditorControls);

  controls.onClick(kControls.button("Command9"), this, [this] { loadScript(); });
  controls.onClick(kControls.button("Command6"), this, [this] { clearFields({}); });
  controls.onClick(kControls.label("Label23"), this, [this] { clearFields({}); });
  // n is captured by value, so each button keeps its own number: Command5, at index 1, writes run
  // speed 2.
  for (int n = 1; n <= 3; ++n) {
    controls.onClick(kRunSpeedButtons[n - 1], this,
                     [this, n] { writeKeyFunction(KeyFunctionKind::RunSpeed, n); });
  }
  // The button and the link share one lambda and so always lead to the same window; Label2 below
  // has no button twin.
  const auto toKeyBindFunctions = [this] { switchWindow(FormName::kKeyBindFunctions); };
  controls.onClick(kControls.button("Command4"), this, toKeyBindFunctions);
  controls.onClick(kControls.label("Label1"), this, toKeyBindFunctions);
  controls.onClick(kControls.label("Label2"), this,
                   [this] { switchWindow(FormName::kOtherFeatures); });

  // A script that cannot be read is reported and the window opens with empty
  // slots all the same.
  loadScript();
}
