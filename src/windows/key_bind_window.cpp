/*
 * Builds the step 1 key bind window from constant control tables, then wires its clicks and live
 * checks to EditorWindow helpers. The constructor builds every control from kControls and hands
 * the shared editor controls to the base class. It keeps the widget lists of the four panels, the
 * legend and the command links, and the four show and hide links, as members. It then connects
 * handlers, attaches the game findings and the colour preview, and finally loads the script and
 * sets the starting visibility. Panel buttons write built bind and set lines into script slots
 * through setSlotText, and the colour legend and command links swap places in the same area.
 */
#include "windows/key_bind_window.h"

#include "builders/key_function_lines.h"
#include "builders/photon_jump.h"
#include "game/line_findings.h"
#include "platform/message.h"
#include "ui/clickable_label.h"
#include "ui/control_builder.h"
#include "ui/control_table.h"
#include "ui/credits.h"
#include "ui/form_names.h"
#include "ui/navigator.h"
#include "ui/shared_icon.h"
#include "ui/twips.h"
#include "windows/colour_code_preview.h"
#include "windows/editor_rows.h"
#include "windows/game_findings_display.h"
#include "windows/game_key_prompt.h"

#include <QFont>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

namespace {

using enum ControlKind;

// Used twice: as the text of Label43 in the window and as the start of the Help message in
// showHelp, so a change here shows in both.
constexpr char kHelpSentence[] =
    "Press one of the key functions to bind key(s) to specific commands, You can also add your "
    "codes into the lines.";

// One row of the three key function panels, which use the same places: the
// control of panel 1, 2 and 3 side by side.
struct PanelControlRow {
  // Object names of this control in panels 1, 2 and 3, in that order; KeyFunctionPanelTable picks
  // one by panel index.
  std::array<const char*, 3> names;
  // Kind, position, height, font and colours are shared by all three panels, which overlap on the
  // same spot and are told apart only by which one is visible.
  ControlKind kind;
  // Caption or starting text for each panel; the key field rows start with a different letter per
  // panel.
  std::array<const char*, 3> texts;
  // Only the key caption and key field rows carry a tool tip; the others pass nullptr.
  const char* toolTip;
  int left;
  int top;
  std::array<int, 3> widths;
  int height;
  ControlFont font;
  ControlColour textColour;
  ControlColour background;
};

// clang-format off
constexpr PanelControlRow kKeyFunctionPanelRows[] = {
  // title
  {{"Label2", "Label9", "Label15"}, Label, {"Key Function 1", "Key Function 2", "Key Function 3"}, nullptr,
   120, 120, {1455, 1455, 1455}, 255, kArial975Bold, kWhite, kDefaultColour},
  // value caption
  {{"Label1", "Label14", "Label7"}, Label, {"Value / Name", "Value / Name", "Value / Name"}, nullptr,
   1920, 120, {1095, 1095, 1095}, 255, kArial825Bold, kWhite, kDefaultColour},
  // value field
  {{"Text102", "Text104", "Text106"}, Field, {"300", "300", "300"}, nullptr,
   3120, 120, {2415, 2415, 2415}, 285, kArial825, kDefaultColour, kInfoBackgroundColour},
  // key caption
  {{"Label8", "Label6", "Label13"}, Label, {"Bind To This Key", "Bind To This Key", "Bind To This Key"}, kKeyFieldTip,
   120, 480, {1455, 1455, 1455}, 255, kArial825Bold, kWhite, kDefaultColour},
  // key field
  {{"Text101", "Text103", "Text105"}, Field, {"a", "b", "c"}, kKeyFieldTip,
   120, 840, {1215, 1215, 1215}, 285, kArial825, kDefaultColour, kInfoBackgroundColour},
  // bind-line slot
  {{"Text1", "Text3", "Text5"}, Field, {"", "", ""}, nullptr,
   1920, 480, {3615, 3615, 3615}, 285, kArial825, kDefaultColour, kLight3DColour},
  // set-line slot
  {{"Text2", "Text4", "Text6"}, Field, {"", "", ""}, nullptr,
   1920, 840, {3615, 3615, 3615}, 285, kArial825, kDefaultColour, kLight3DColour},
  // run speed button
  {{"Command2", "Command5", "Command7"}, Button, {"&Set Run Speed 1", "&Set Run Speed 2", "&Set Run Speed 3"}, nullptr,
   120, 1200, {1695, 1695, 1695}, 375, kArial825, kDefaultColour, kGrey},
  // gravity button
  {{"Command4", "Command6", "Command8"}, Button, {"&Set Gravity 1", "&Set Gravity 2", "&Set Gravity 3"}, nullptr,
   1920, 1200, {1695, 1695, 1695}, 375, kArial825, kDefaultColour, kGrey},
  // name button
  {{"Command11", "Command12", "Command13"}, Button, {"&Set Name 1", "&Set Name 2", "&Set Name 3"}, nullptr,
   3720, 1200, {1815, 1815, 1815}, 375, kArial825, kDefaultColour, kGrey},
  // first line label (outside)
  {{"Label4", "Label11", "Label17"}, Label, {"Line 01", "Line 03", "Line 05"}, nullptr,
   7320, 3840, {975, 615, 615}, 255, kArial825Bold, kDefaultColour, kDefaultColour},
  // second line label (outside)
  {{"Label5", "Label12", "Label18"}, Label, {"Line 02", "Line 04", "Line 06"}, nullptr,
   7320, 4200, {975, 615, 615}, 255, kArial825Bold, kDefaultColour, kDefaultColour},
};
// clang-format on

// The panel rows as control rows, panel 1 first.
constexpr auto KeyFunctionPanelTable() {
  // Twelve rows per panel, so the table below holds 36 ControlRow entries.
  constexpr std::size_t kRowsPerPanel = std::size(kKeyFunctionPanelRows);
  // Value-initialised so the constexpr function can then assign each element in place.
  std::array<ControlRow, 3 * kRowsPerPanel> table{};
  // Panel-major order: all twelve controls of panel 1, then of panel 2, then of panel 3.
  for (std::size_t panel = 0; panel < 3; ++panel) {
    for (std::size_t i = 0; i < kRowsPerPanel; ++i) {
      // The same row is read once per panel, choosing that panel's name, text and width.
      const PanelControlRow& row = kKeyFunctionPanelRows[i];
      // Row i of panel p lands at p * 12 + i. For example, the gravity button row (i = 8) of panel
      // 3 (p = 2) goes to index 32 with name "Command8".
      table[panel * kRowsPerPanel + i] = ControlRow{
          row.names[panel],  row.kind,   row.texts[panel], row.toolTip,    row.left,      row.top,
          row.widths[panel], row.height, row.font,         row.textColour, row.background};
    }
  }
  // Returned by value so the table below can be a constexpr object.
  return table;
}

// Evaluated at compile time; the result joins kControls like the literal tables that follow.
constexpr auto kKeyFunctionPanelControls = KeyFunctionPanelTable();

// clang-format off
constexpr ControlRow kPhotonJumpPanelControls[] = {
  {"Label10", Label, "Photon Jump", nullptr, 120, 120, 1575, 255, kArial975Bold, kWhite},
  {"Label3", Label, "Bind To This Key", kKeyFieldTip, 120, 480, 1455, 255, kArial825Bold, kWhite},
  {"Text200", Field, "ctrl", kKeyFieldTip, 120, 840, 1215, 285, kArial825, kDefaultColour, kInfoBackgroundColour},
  {"Text7", Field, "", nullptr, 1920, 480, 3615, 285, kArial825, kDefaultColour, kLight3DColour},
  {"Text8", Field, "", nullptr, 1920, 840, 3615, 285, kArial825, kDefaultColour, kLight3DColour},
  {"Command14", Button, "&Enable Photon Jump", nullptr, 120, 1200, 2655, 375, kArial825, kDefaultColour, kGrey},
  {"Command15", Button, "&Disable Photon Jump", nullptr, 2880, 1200, 2655, 375, kArial825, kDefaultColour, kGrey},
};

// Labels that act as links through onClick. Label24 and Label38 share one place, and loadWindow
// and the colour code methods keep only one of that pair visible at a time.
constexpr ControlRow kLinkLabels[] = {
  {"Label16", Label, "Key Function 1", "Configure function 1", 120, 2040, 1815, 255, kArial12Bold, kWhite},
  {"Label19", Label, "Key Function 2", "Configure function 2", 120, 2400, 1815, 255, kArial12Bold, kWhite},
  {"Label21", Label, "Key Function 3", "Configure function 3", 120, 2760, 1815, 255, kArial12Bold, kWhite},
  {"Label22", Label, "Photon Jump", "Configure option for photon jump", 120, 3120, 1575, 255, kArial12Bold, kWhite},
  {"Label24", Label, "Show Color Codes", "Just a little color code reminder", 2640, 2040, 2415, 255, kArial12Bold, kWhite},
  {"Label38", Label, "Hide Color Codes", "Remove color code reminder", 2640, 2040, 2295, 255, kArial12Bold, kWhite},
  {"Label39", Label, "Help", "Help", 2640, 2400, 735, 255, kArial12Bold, kWhite},
  {"Label40", Label, "About", "Help", 2640, 2760, 855, 255, kArial12Bold, kWhite},
  {"Label23", Label, "Clear All Fields", "Clear all text fields in this window", 2640, 3120, 1935, 255, kArial12Bold, kWhite},
  {"Label20", Label, "Refresh", "Refresh this window", 2640, 3480, 975, 255, kArial12Bold, kWhite},
  {"Label25", Label, "Load Script", "Will load the CFG script", 2640, 3840, 1455, 255, kArial12Bold, kWhite},
  {"Label26", Label, "Save Script", "Will save the CFG script", 2640, 4200, 1455, 255, kArial12Bold, kWhite},
  {"Label49", Label, "Load To View Step 2", "Load to view Step 2 settings", 120, 4920, 2415, 255, kArial12Bold, kWhite},
  {"Label42", Label, "Other Features ", "Other Feautures ", 120, 5880, 1935, 255, kArial12Bold, kWhite},
  {"Label41", Label, "View All Lines", "View All The Lines", 120, 6240, 1695, 255, kArial12Bold, kWhite},
  {"Label27", Label, "Back To Main ", "Go back to main screen", 120, 6600, 2415, 255, kArial12Bold, kWhite},
  {"Label28", Label, "Show Script Path", "Will show the textbox with default path for CFG script", 6120, 2760, 2175, 255, kArial12Bold, kWhite},
  {"Label29", Label, "Hide Script Path", "Will Hide the textbox with default path for CFG script", 6360, 2760, 2175, 255, kArial12Bold, kWhite},
};

// Each colour code written in the colour it names.
constexpr ControlRow kColorCodeLegend[] = {
  {"Label37", Label, "^1 Red", nullptr, 2640, 2640, 1095, 255, kArial12Bold, 0xFFFF0000},
  {"Label36", Label, "^2 Green", nullptr, 2640, 3120, 1095, 255, kArial12Bold, 0xFF00C000},
  {"Label35", Label, "^3 Yellow", nullptr, 2640, 3600, 1095, 255, kArial12Bold, 0xFFFFFF00},
  {"Label34", Label, "^4 Blue Hard", nullptr, 2640, 4080, 1335, 255, kArial12Bold, 0xFF0000FF},
  {"Label33", Label, "^5 Blue Soft", nullptr, 3960, 2640, 1455, 255, kArial12Bold, 0xFF00C0C0},
  {"Label32", Label, "^6 Pink", nullptr, 3960, 3120, 1095, 255, kArial12Bold, 0xFFFF00FF},
  {"Label31", Label, "^7 White", nullptr, 3960, 3600, 1095, 255, kArial12Bold, 0xFFFFFFFF},
  {"Label30", Label, "^8 Black", nullptr, 3960, 4080, 1095, 255, kArial12Bold, 0xFF000000},
};

// Label43 is the help sentence and Label44 a tip, both drawn in kLightYellow on the background.
constexpr ControlRow kInformationLabels[] = {
  {"Label43", Label, kHelpSentence, "Information", 120, 3480, 2175, 1335, kArial975Bold, kLightYellow},
  {"Label44", Label, "TIP: Always load the script before changing", "Information", 120, 5280, 2175, 615, kArial975Bold, kLightYellow},
};

// Text9 to Text24 form two columns of eight slots, at left 2640 and 4200, stepping 240 down from
// top 4920; Text25 stands apart to the right.
constexpr ControlRow kLineSlots[] = {
  {"Text9", Field, "", nullptr, 2640, 4920, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text10", Field, "", nullptr, 2640, 5160, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text11", Field, "", nullptr, 2640, 5400, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text12", Field, "", nullptr, 2640, 5640, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text13", Field, "", nullptr, 2640, 5880, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text14", Field, "", nullptr, 2640, 6120, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text15", Field, "", nullptr, 2640, 6360, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text16", Field, "", nullptr, 2640, 6600, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text17", Field, "", nullptr, 4200, 4920, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text18", Field, "", nullptr, 4200, 5160, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text19", Field, "", nullptr, 4200, 5400, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text20", Field, "", nullptr, 4200, 5640, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text21", Field, "", nullptr, 4200, 5880, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text22", Field, "", nullptr, 4200, 6120, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text23", Field, "", nullptr, 4200, 6360, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text24", Field, "", nullptr, 4200, 6600, 1335, 285, kArial825, kDefaultColour, kActiveBorderColour},
  {"Text25", Field, "", nullptr, 7200, 4440, 1215, 285, kArial825, kDefaultColour, kLight3DColour},
};

// Beyond the right edge of the client area: reached by keyboard only.
constexpr ControlRow kOutsideFields[] = {
  {"Text100", Field, nullptr /* kQuoteText */, nullptr, 7200, 0, 1215, 285, kArial825},
  {"Text120", Field, nullptr /* kDefaultScriptPath */, "Script Path Must Be Default", 6120, 4080, 3495, 285, kArial825, kDefaultColour, kGrey},
};

// All but Command16 sit at left 7200, past the 5670 width given to the window in the constructor.
constexpr ControlRow kOutsideButtons[] = {
  {"Command160", Button, "&Key Function 1", nullptr, 7200, 240, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command161", Button, "&Key Function 2", nullptr, 7200, 600, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command162", Button, "&Key Function 3", nullptr, 7200, 960, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command163", Button, "&Photon Jump", nullptr, 7200, 1320, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command141", Button, "&Refresh", nullptr, 7200, 1680, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command10", Button, "&Clear Fields", nullptr, 7200, 2040, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command140", Button, "&Color Codes", nullptr, 7200, 2400, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command1", Button, "&Save Script", "Will Save The CFG Script", 7200, 3120, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command3", Button, "&Back ", "Go Back To Main Screen", 7200, 3480, 1215, 375, kArial825, kDefaultColour, kGrey},
  {"Command16", Button, "&My Codes", "My codes", 6120, 4440, 975, 375, kArial825, kDefaultColour, kGrey},
};

// clang-format on

constexpr ControlTables kControls{kKeyFunctionPanelControls,
                                  kPhotonJumpPanelControls,
                                  kLinkLabels,
                                  kColorCodeLegend,
                                  kInformationLabels,
                                  kLineSlots,
                                  kOutsideFields,
                                  kOutsideButtons};
// The named field and FirstKeyField::Text101 tell FindEditorControls which of the tables' controls
// the base EditorWindow takes over in takeEditorControls.
constexpr EditorControls kEditorControls =
    FindEditorControls(kControls, "Text120", FirstKeyField::Text101);

// The controls each panel shows, in the order they are shown or hidden.
// clang-format off
constexpr std::array kPanels{
  kControls.controls({"Label1", "Label2", "Label8", "Label4", "Label5", "Text1", "Text2", "Text101", "Text102", "Command2", "Command4", "Command11"}),
  kControls.controls({"Label9", "Label14", "Label6", "Label11", "Label12", "Text3", "Text4", "Text103", "Text104", "Command5", "Command6", "Command12"}),
  kControls.controls({"Label15", "Label7", "Label13", "Label17", "Label18", "Text5", "Text6", "Text105", "Text106", "Command7", "Command8", "Command13"}),
};
// The photon jump controls, shown as panel 4 by showKeyFunctionPanel.
constexpr auto kPhotonJumpPanel = kControls.controls(
  {"Label10", "Label3", "Text200", "Text7", "Text8", "Command14", "Command15"});
// Shown only by showColorCodes and hidden at load and by hideColorCodes.
constexpr auto kLegend = kControls.controls(
  {"Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37"});
// The links "Help" to "Save Script", where the legend stands when it is shown.
constexpr auto kCommandLinks = kControls.controls(
  {"Label25", "Label26", "Label20", "Label23", "Label39", "Label40"});
// Each panel's link and button, panel 1 to 4.
constexpr LabelName kPanelLinks[] = {
  kControls.label("Label16"), kControls.label("Label19"), kControls.label("Label21"), kControls.label("Label22")};
// Index panel - 1, matching kPanelLinks, so link and button of one panel call the same handler.
constexpr ButtonName kPanelButtons[] = {
  kControls.button("Command160"), kControls.button("Command161"), kControls.button("Command162"), kControls.button("Command163")};
// The key function buttons of panels 1 to 3, by kind.
constexpr struct {
  // Which line builder the three buttons of this row drive through writeKeyFunction.
  KeyFunctionKind kind;
  // Buttons of panels 1, 2 and 3; connectHandlers pairs index n - 1 with key function n.
  std::array<ButtonName, 3> buttons;
} kKindButtons[] = {
  {KeyFunctionKind::RunSpeed, {kControls.button("Command2"), kControls.button("Command5"), kControls.button("Command7")}},
  {KeyFunctionKind::Gravity, {kControls.button("Command4"), kControls.button("Command6"), kControls.button("Command8")}},
  {KeyFunctionKind::PlayerName, {kControls.button("Command11"), kControls.button("Command12"), kControls.button("Command13")}},
};
// clang-format on

// The colour preview of the shown value field: the empty strip between the panel's
// buttons and the links below, as wide as the panel.
constexpr QRect kColourPreviewPlace = TwipsRect(120, 1665, 5415, 285);

// A value as it stands in the set lines of its three buttons; a finding that more
// than one of them gives is told once, in the words of the name line.
QList<LineFinding> ValueFindings(int n, const QString& key, const QString& value,
                                 const QString& quote) {
  // Collected in check order: name line first, then run speed, then gravity.
  QList<LineFinding> findings;
  // Ids already kept; a later finding with the same id is dropped, so the first wording found
  // wins.
  QStringList ids;
  for (const KeyFunctionKind kind :
       {KeyFunctionKind::PlayerName, KeyFunctionKind::RunSpeed, KeyFunctionKind::Gravity}) {
    // Each kind builds its own set line for the same panel n, key, value and quote; only the set
    // line is checked here.
    for (LineFinding& finding :
         CheckScriptLine(BuildKeyFunctionLines(kind, n, key, value, quote).setLine)) {
      // With three lines checked, an id given by all three is kept once, from the name line, while
      // an id only the gravity line gives is still kept.
      if (!ids.contains(finding.id)) {
        ids.append(finding.id);
        // Moving is fine because the list CheckScriptLine returned lives only for this loop.
        findings.append(std::move(finding));
      }
    }
  }
  // Empty when none of the three set lines gives a finding.
  return findings;
}

// Resolves control names to widgets in the same order as the array, so the panel lists keep the
// order of kPanels.
template <std::size_t N>
std::vector<QWidget*> Widgets(const BuiltControls& controls,
                              const std::array<ControlName, N>& names) {
  std::vector<QWidget*> widgets;
  // N is known at compile time, so one allocation covers every widget.
  widgets.reserve(N);
  for (const ControlName name : names) {
    widgets.push_back(controls.widget(name));
  }
  return widgets;
}

// Applies the same visibility to every widget in the list, in list order.
void SetShown(const std::vector<QWidget*>& widgets, bool shown) {
  for (QWidget* widget : widgets) {
    widget->setVisible(shown);
  }
}

}  // namespace

// A fixed-border window of 5670 by 7005 registered under FormName::kKeyBindFunctions.
KeyBindWindow::KeyBindWindow(Navigator& navigator)
    : EditorWindow(navigator, FormName::kKeyBindFunctions,
                   QStringLiteral("STEP 1 - Key Bind Functions Star Trek Elite Force"),
                   QSize(5670, 7005), WindowBorder::Fixed) {
  // Builds every control of the eight tables onto this window; the lookups below use the result
  // while it is in scope.
  const BuiltControls controls = BuildControls(*this, kControls);
  // Must run before quoteField() and pathField() are used below and in loadWindow.
  takeEditorControls(controls, kEditorControls);

  // Indices 0 to 2 are key functions 1 to 3 and index 3 the photon jump, matching the panel - 1
  // test in showKeyFunctionPanel.
  panels_ = {Widgets(controls, kPanels[0]), Widgets(controls, kPanels[1]),
             Widgets(controls, kPanels[2]), Widgets(controls, kPhotonJumpPanel)};
  // Kept because enablePhotonJump, showGameView and the Clear All Fields link use it.
  photonJumpKeyField_ = controls.field(kControls.field("Text200"));
  legend_ = Widgets(controls, kLegend);
  commandLinks_ = Widgets(controls, kCommandLinks);
  // The four show and hide links are kept so the colour code and script path methods can swap
  // their visibility.
  showColorCodesLink_ = controls.label(kControls.label("Label24"));
  hideColorCodesLink_ = controls.label(kControls.label("Label38"));
  showScriptPathLink_ = controls.label(kControls.label("Label28"));
  hideScriptPathLink_ = controls.label(kControls.label("Label29"));

  // The back button comes from the editor controls found above, not from a name looked up here.
  controls.button(kEditorControls.backButton)
      ->setIcon(SharedIcon(QStringLiteral("back_arrow")));
  // The builders take their quote character from this field; the player never
  // sees it.
  quoteField()->hide();

  // Handlers are connected before loadWindow runs, so loadWindow is the last step to set which
  // controls are visible.
  connectHandlers(controls);
  showGameView();
  loadWindow();
}

// Connects every click; each handler runs on this window through the lambda's captured this.
void KeyBindWindow::connectHandlers(const BuiltControls& controls) {
  // Panels 1 to 4 each have a link and an outside button that both show that panel.
  for (int panel = 1; panel <= 4; ++panel) {
    // panel is captured by value, so each lambda keeps its own number after the loop moves on.
    const auto show = [this, panel] { showKeyFunctionPanel(panel); };
    controls.onClick(kPanelLinks[panel - 1], this, show);
    controls.onClick(kPanelButtons[panel - 1], this, show);
  }
  // Three kinds times three panels gives nine handlers; kind and n are captured by value.
  for (const auto& row : kKindButtons) {
    for (int n = 1; n <= 3; ++n) {
      // n runs from 1, while the array index runs from 0.
      controls.onClick(row.buttons[static_cast<std::size_t>(n - 1)], this,
                       [this, kind = row.kind, n] { writeKeyFunction(kind, n); });
    }
  }

  controls.onClick(kControls.button("Command14"), this, [this] { enablePhotonJump(); });
  controls.onClick(kControls.button("Command15"), this, [this] { disablePhotonJump(); });
  controls.onClick(kControls.label("Label24"), this, [this] { showColorCodes(); });
  controls.onClick(kControls.label("Label38"), this, [this] { hideColorCodes(); });
  controls.onClick(kControls.label("Label28"), this, [this] { showScriptPath(); });
  controls.onClick(kControls.label("Label29"), this, [this] { hideScriptPath(); });
  // The button spares the photon jump key; the link empties it too.
  controls.onClick(kControls.button("Command10"), this, [this] { clearFields({}); });
  // Passes the photon jump key field to clearFields, which the Command10 handler above does not.
  controls.onClick(kControls.label("Label23"), this,
                   [this] { clearFields({photonJumpKeyField_}); });
  // The outside Refresh button calls refreshWindow.
  controls.onClick(kControls.button("Command141"), this, [this] { refreshWindow(); });
  // Loads the script and reports the outcome through loadScriptWithMessage.
  controls.onClick(kControls.label("Label49"), this, [this] { loadScriptWithMessage(); });
  controls.onClick(kControls.label("Label39"), this, [this] { showHelp(); });
  controls.onClick(kControls.label("Label40"), this, [this] { showAbout(); });

  // One lambda serves both the My Codes button and the View All Lines link.
  const auto toViewAllLines = [this] { switchWindow(FormName::kViewAllLines); };
  controls.onClick(kControls.button("Command16"), this, toViewAllLines);
  controls.onClick(kControls.label("Label41"), this, toViewAllLines);
  controls.onClick(kControls.label("Label42"), this,
                   [this] { switchWindow(FormName::kOtherFeatures); });
  controls.onClick(kControls.button("Command140"), this,
                   [this] { showOver(FormName::kOtherFeatures); });
}

// Attaches live checks to the key and value fields of panels 1 to 3 and the photon jump key, then
// places one shared colour preview.
void KeyBindWindow::showGameView() {
  // Gathered in the loop so the preview can follow all three value fields.
  std::array<QLineEdit*, 3> valueFields{};
  for (int n = 1; n <= 3; ++n) {
    const KeyFunctionFields& fields = keyFunctionFields(n);
    valueFields[static_cast<std::size_t>(n - 1)] = fields.value;
    // The key is checked as a run speed bind line built with an empty value; the quote is read
    // from the field at each check, not when this runs.
    ShowGameFindings(
        *fields.key,
        [this, n](QStringView key) {
          return CheckScriptLine(
              BuildRunSpeedLines(n, key.toString(), QString(), quoteField()->text()).bindLine);
        },
        TextAtStart::GivesNoFinding);
    // The value is checked through ValueFindings with an empty key, so findings cover all three
    // set lines of panel n.
    ShowGameFindings(
        *fields.value,
        [this, n](QStringView value) {
          return ValueFindings(n, QString(), value.toString(), quoteField()->text());
        },
        TextAtStart::GivesNoFinding);
    // Added for key fields only, not for value fields.
    OfferPressAKey(*fields.key);
  }
  // The photon jump key is checked through its own bind line, not through the key function
  // builders.
  ShowGameFindings(
      *photonJumpKeyField_,
      [this](QStringView key) {
        return CheckScriptLine(BuildPhotonJumpLines(key.toString(), quoteField()->text()).bindLine);
      },
      TextAtStart::GivesNoFinding);
  OfferPressAKey(*photonJumpKeyField_);

  // Parented to this window and placed in the strip set by kColourPreviewPlace.
  auto* preview = new ColourCodePreview(this);
  preview->setGeometry(kColourPreviewPlace);
  // Uses the font of panel 1's value field, made bold; the other two panels use the same font from
  // the tables.
  QFont previewFont = valueFields[0]->font();
  previewFont.setBold(true);
  preview->setFont(previewFont);
  // Given all three value fields, so it covers whichever panel is shown.
  preview->follow(valueFields);
}

// Sets the starting state: panel 1 shown, legend and script path hidden, and only the "Show" links
// visible.
void KeyBindWindow::loadWindow() {
  // A script that cannot be read is reported and leaves the slots empty; the
  // window opens all the same, so the player can save or load another one.
  loadScript();
  // Hides panels 2 to 4, which are built visible like every other control.
  showKeyFunctionPanel(1);
  SetShown(legend_, false);
  pathField()->hide();
  // Together with the next line, leaves Label28 and Label24 as the visible links of their pairs.
  hideScriptPathLink_->hide();
  hideColorCodesLink_->hide();
}

// Shows only the widgets of the numbered panel. For panel 2, i = 1 passes the test and indices 0,
// 2 and 3 are hidden; a number outside 1 to 4 hides all four panels.
void KeyBindWindow::showKeyFunctionPanel(int panel) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    SetShown(panels_[i], static_cast<int>(i) + 1 == panel);
  }
}

// Builds both lines from the key and quote text as they are at the click, and overwrites the two
// photon jump slots.
void KeyBindWindow::enablePhotonJump() {
  const KeyFunctionLines lines =
      BuildPhotonJumpLines(photonJumpKeyField_->text(), quoteField()->text());
  // The bind line and the set line go to their own slots; each is overwritten with no check of
  // what was there.
  setSlotText(kPhotonJumpBindSlot, lines.bindLine);
  setSlotText(kPhotonJumpSetSlot, lines.setLine);
}

// Writes kEmptyLineText into the same two slots that enablePhotonJump fills.
void KeyBindWindow::disablePhotonJump() {
  setSlotText(kPhotonJumpBindSlot, kEmptyLineText);
  setSlotText(kPhotonJumpSetSlot, kEmptyLineText);
}

// The legend takes the place of the command links, so those links are hidden with it.
void KeyBindWindow::showColorCodes() {
  SetShown(legend_, true);
  hideColorCodesLink_->show();
  pathField()->hide();
  showColorCodesLink_->hide();
  // Both script path links and the path field are hidden too, so the path cannot be opened while
  // the legend is up.
  showScriptPathLink_->hide();
  hideScriptPathLink_->hide();
  SetShown(commandLinks_, false);
}

// Restores the command links and both "Show" links; the script path stays hidden even if it was
// shown before showColorCodes.
void KeyBindWindow::hideColorCodes() {
  SetShown(legend_, false);
  pathField()->hide();
  hideScriptPathLink_->hide();
  hideColorCodesLink_->hide();
  showColorCodesLink_->show();
  showScriptPathLink_->show();
  SetShown(commandLinks_, true);
}

// Swaps the path link pair and shows the path field; the colour code links are left as they are.
void KeyBindWindow::showScriptPath() {
  showScriptPathLink_->hide();
  hideScriptPathLink_->show();
  pathField()->show();
}

// Reverses showScriptPath step by step.
void KeyBindWindow::hideScriptPath() {
  hideScriptPathLink_->hide();
  showScriptPathLink_->show();
  pathField()->hide();
}

// Joins the help sentence and the program credit line with one space.
void KeyBindWindow::showHelp() {
  ShowMessage(QStringLiteral("Help"), QString::fromUtf8(kHelpSentence) + u' ' +
                                          QString::fromUtf8(Credits::kProgramCreditLine));
}

// Shows only the credit line, without the help sentence.
void KeyBindWindow::showAbout() {
  ShowMessage(QStringLiteral("About"), QString::fromUtf8(Credits::kProgramCreditLine));
}
