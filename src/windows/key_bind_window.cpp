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
#include "windows/game_findings_display.h"
#include "windows/game_key_prompt.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>

namespace {

using enum ControlKind;

constexpr char kHelpSentence[] =
    "Press one of the key functions to bind key(s) to specific commands, You can also add your "
    "codes into the lines.";

constexpr char kKeyToolTip[] = "Enter a key to configure on your keyboard";

// One row of the three key function panels, which use the same places: the
// control of panel 1, 2 and 3 side by side.
struct PanelControlRow {
  std::array<const char*, 3> names;
  ControlKind kind;
  std::array<const char*, 3> texts;
  const char* toolTip;
  int left;
  int top;
  std::array<int, 3> widths;
  int height;
  FontSpec font;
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
  {{"Label8", "Label6", "Label13"}, Label, {"Bind To This Key", "Bind To This Key", "Bind To This Key"}, kKeyToolTip,
   120, 480, {1455, 1455, 1455}, 255, kArial825Bold, kWhite, kDefaultColour},
  // key field
  {{"Text101", "Text103", "Text105"}, Field, {"a", "b", "c"}, kKeyToolTip,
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
  constexpr std::size_t kRowsPerPanel = std::size(kKeyFunctionPanelRows);
  std::array<ControlRow, 3 * kRowsPerPanel> table{};
  for (std::size_t panel = 0; panel < 3; ++panel) {
    for (std::size_t i = 0; i < kRowsPerPanel; ++i) {
      const PanelControlRow& row = kKeyFunctionPanelRows[i];
      table[panel * kRowsPerPanel + i] = ControlRow{
          row.names[panel],  row.kind,   row.texts[panel], row.toolTip,    row.left,      row.top,
          row.widths[panel], row.height, row.font,         row.textColour, row.background};
    }
  }
  return table;
}

constexpr auto kKeyFunctionPanelControls = KeyFunctionPanelTable();

// clang-format off
constexpr ControlRow kPhotonJumpPanelControls[] = {
  {"Label10", Label, "Photon Jump", nullptr, 120, 120, 1575, 255, kArial975Bold, kWhite},
  {"Label3", Label, "Bind To This Key", kKeyToolTip, 120, 480, 1455, 255, kArial825Bold, kWhite},
  {"Text200", Field, "ctrl", kKeyToolTip, 120, 840, 1215, 285, kArial825, kDefaultColour, kInfoBackgroundColour},
  {"Text7", Field, "", nullptr, 1920, 480, 3615, 285, kArial825, kDefaultColour, kLight3DColour},
  {"Text8", Field, "", nullptr, 1920, 840, 3615, 285, kArial825, kDefaultColour, kLight3DColour},
  {"Command14", Button, "&Enable Photon Jump", nullptr, 120, 1200, 2655, 375, kArial825, kDefaultColour, kGrey},
  {"Command15", Button, "&Disable Photon Jump", nullptr, 2880, 1200, 2655, 375, kArial825, kDefaultColour, kGrey},
};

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

constexpr ControlRow kInformationLabels[] = {
  {"Label43", Label, kHelpSentence, "Information", 120, 3480, 2175, 1335, kArial975Bold, kLightYellow},
  {"Label44", Label, "TIP: Always load the script before changing", "Information", 120, 5280, 2175, 615, kArial975Bold, kLightYellow},
};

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

// The controls each panel shows, in the order they are shown or hidden.
constexpr std::array kPanel1{
  "Label1", "Label2", "Label8", "Label4", "Label5", "Text1", "Text2", "Text101", "Text102", "Command2", "Command4", "Command11"};
constexpr std::array kPanel2{
  "Label9", "Label14", "Label6", "Label11", "Label12", "Text3", "Text4", "Text103", "Text104", "Command5", "Command6", "Command12"};
constexpr std::array kPanel3{
  "Label15", "Label7", "Label13", "Label17", "Label18", "Text5", "Text6", "Text105", "Text106", "Command7", "Command8", "Command13"};
constexpr std::array kPhotonJumpPanel{
  "Label10", "Label3", "Text200", "Text7", "Text8", "Command14", "Command15"};
constexpr std::array kLegend{
  "Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37"};
// The links "Help" to "Save Script", where the legend stands when it is shown.
constexpr std::array kCommandLinks{"Label25", "Label26", "Label20", "Label23", "Label39", "Label40"};
// clang-format on

// The colour preview of the shown value field: the empty strip between the panel's
// buttons and the links below, as wide as the panel.
constexpr QRect kColourPreviewPlace = TwipsRect(120, 1665, 5415, 285);

// A value as it stands in the set lines of its three buttons; a finding that more
// than one of them gives is told once, in the words of the name line.
QList<LineFinding> ValueFindings(int n, const QString& key, const QString& value,
                                 const QString& quote) {
  QList<LineFinding> findings;
  QStringList ids;
  for (const KeyFunctionKind kind :
       {KeyFunctionKind::PlayerName, KeyFunctionKind::RunSpeed, KeyFunctionKind::Gravity}) {
    for (LineFinding& finding :
         CheckScriptLine(BuildKeyFunctionLines(kind, n, key, value, quote).setLine)) {
      if (!ids.contains(finding.id)) {
        ids.append(finding.id);
        findings.append(std::move(finding));
      }
    }
  }
  return findings;
}

template <std::size_t N>
std::vector<QWidget*> Widgets(const BuiltControls& controls,
                              const std::array<const char*, N>& names) {
  std::vector<QWidget*> widgets;
  widgets.reserve(N);
  for (const char* name : names) {
    widgets.push_back(controls.widget(QString::fromUtf8(name)));
  }
  return widgets;
}

void SetShown(const std::vector<QWidget*>& widgets, bool shown) {
  for (QWidget* widget : widgets) {
    widget->setVisible(shown);
  }
}

}  // namespace

KeyBindWindow::KeyBindWindow(Navigator& navigator)
    : EditorWindow(navigator, FormName::kKeyBindFunctions,
                   QStringLiteral("STEP 1 - Key Bind Functions Star Trek Elite Force"),
                   QSize(5670, 7005), WindowBorder::Fixed) {
  const BuiltControls controls = BuildControls(
      *this, {kKeyFunctionPanelControls, kPhotonJumpPanelControls, kLinkLabels, kColorCodeLegend,
              kInformationLabels, kLineSlots, kOutsideFields, kOutsideButtons});

  std::array<QLineEdit*, kScriptLineCount> slotFields{};
  for (int slot = 1; slot <= kScriptLineCount; ++slot) {
    slotFields[static_cast<std::size_t>(slot - 1)] =
        controls.field(QStringLiteral("Text%1").arg(slot));
  }
  scriptPathField_ = controls.field(QStringLiteral("Text120"));
  scriptPathField_->setText(kDefaultScriptPath);
  scriptPathField_->setCursorPosition(0);
  setScriptFields(slotFields, scriptPathField_);

  panels_ = {Widgets(controls, kPanel1), Widgets(controls, kPanel2), Widgets(controls, kPanel3),
             Widgets(controls, kPhotonJumpPanel)};
  keyFields_ = {controls.field(QStringLiteral("Text101")),
                controls.field(QStringLiteral("Text103")),
                controls.field(QStringLiteral("Text105"))};
  valueFields_ = {controls.field(QStringLiteral("Text102")),
                  controls.field(QStringLiteral("Text104")),
                  controls.field(QStringLiteral("Text106"))};
  photonJumpKeyField_ = controls.field(QStringLiteral("Text200"));
  quoteField_ = controls.field(QStringLiteral("Text100"));
  quoteField_->setText(kQuoteText);
  legend_ = Widgets(controls, kLegend);
  commandLinks_ = Widgets(controls, kCommandLinks);
  showColorCodesLink_ = controls.label(QStringLiteral("Label24"));
  hideColorCodesLink_ = controls.label(QStringLiteral("Label38"));
  showScriptPathLink_ = controls.label(QStringLiteral("Label28"));
  hideScriptPathLink_ = controls.label(QStringLiteral("Label29"));

  controls.button(QStringLiteral("Command3"))
      ->setIcon(SharedIcon(QStringLiteral(":/zorvandel/back_arrow.svg")));
  // The builders take their quote character from this field; the player never
  // sees it.
  quoteField_->hide();

  connectHandlers(controls);
  showGameView();
  loadWindow();
}

void KeyBindWindow::connectHandlers(const BuiltControls& controls) {
  const char* const panelLinks[] = {"Label16", "Label19", "Label21", "Label22"};
  const char* const panelButtons[] = {"Command160", "Command161", "Command162", "Command163"};
  for (int panel = 1; panel <= 4; ++panel) {
    const auto show = [this, panel] { showKeyFunctionPanel(panel); };
    controls.onClick(panelLinks[panel - 1], this, show);
    controls.onClick(panelButtons[panel - 1], this, show);
  }

  struct KindButtons {
    KeyFunctionKind kind;
    std::array<const char*, 3> names;
  };
  const KindButtons kindButtons[] = {
      {KeyFunctionKind::RunSpeed, {"Command2", "Command5", "Command7"}},
      {KeyFunctionKind::Gravity, {"Command4", "Command6", "Command8"}},
      {KeyFunctionKind::PlayerName, {"Command11", "Command12", "Command13"}},
  };
  for (const KindButtons& row : kindButtons) {
    for (int n = 1; n <= 3; ++n) {
      controls.onClick(row.names[static_cast<std::size_t>(n - 1)], this,
                       [this, kind = row.kind, n] { setKeyFunction(kind, n); });
    }
  }

  controls.onClick("Command14", this, [this] { enablePhotonJump(); });
  controls.onClick("Command15", this, [this] { disablePhotonJump(); });
  controls.onClick("Label24", this, [this] { showColorCodes(); });
  controls.onClick("Label38", this, [this] { hideColorCodes(); });
  controls.onClick("Label28", this, [this] { showScriptPath(); });
  controls.onClick("Label29", this, [this] { hideScriptPath(); });
  controls.onClick("Command10", this, [this] { clearFields(PhotonJumpKey::Keep); });
  controls.onClick("Label23", this, [this] { clearFields(PhotonJumpKey::Clear); });
  controls.onClick("Command141", this, [this] { refreshWindow(); });
  controls.onClick("Label20", this, [this] { refreshWindow(); });
  controls.onClick("Command1", this, [this] { saveScript(); });
  controls.onClick("Label26", this, [this] { saveScript(); });
  controls.onClick("Label25", this, [this] { loadScriptWithMessage(); });
  controls.onClick("Label49", this, [this] { loadScriptWithMessage(); });
  controls.onClick("Label39", this, [this] { showHelp(); });
  controls.onClick("Label40", this, [this] { showAbout(); });

  const auto toMainMenu = [this] { switchWindow(FormName::kMainMenu); };
  controls.onClick("Command3", this, toMainMenu);
  controls.onClick("Label27", this, toMainMenu);
  const auto toViewAllLines = [this] { switchWindow(FormName::kViewAllLines); };
  controls.onClick("Command16", this, toViewAllLines);
  controls.onClick("Label41", this, toViewAllLines);
  controls.onClick("Label42", this, [this] { switchWindow(FormName::kOtherFeatures); });
  controls.onClick("Command140", this, [this] { navigator().showOver(FormName::kOtherFeatures); });
}

void KeyBindWindow::showGameView() {
  for (int n = 1; n <= 3; ++n) {
    const auto index = static_cast<std::size_t>(n - 1);
    ShowGameFindings(*keyFields_[index], [this, n](QStringView key) {
      return CheckScriptLine(
          BuildRunSpeedLines(n, key.toString(), QString(), quoteField_->text()).bindLine);
    });
    ShowGameFindings(*valueFields_[index], [this, n](QStringView value) {
      return ValueFindings(n, QString(), value.toString(), quoteField_->text());
    });
    OfferPressAKey(*keyFields_[index]);
  }
  ShowGameFindings(*photonJumpKeyField_, [this](QStringView key) {
    return CheckScriptLine(BuildPhotonJumpLines(key.toString(), quoteField_->text()).bindLine);
  });
  OfferPressAKey(*photonJumpKeyField_);

  auto* preview = new ColourCodePreview(this);
  preview->setGeometry(kColourPreviewPlace);
  preview->setFont(valueFields_[0]->font());
  preview->follow(valueFields_);
}

void KeyBindWindow::loadWindow() {
  // A script that cannot be read is reported and leaves the slots empty; the
  // window opens all the same, so the player can save or load another one.
  loadScript();
  showKeyFunctionPanel(1);
  SetShown(legend_, false);
  scriptPathField_->hide();
  hideScriptPathLink_->hide();
  hideColorCodesLink_->hide();
}

void KeyBindWindow::showKeyFunctionPanel(int panel) {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    SetShown(panels_[i], static_cast<int>(i) + 1 == panel);
  }
}

void KeyBindWindow::setKeyFunction(KeyFunctionKind kind, int n) {
  const auto index = static_cast<std::size_t>(n - 1);
  const KeyFunctionLines lines = BuildKeyFunctionLines(
      kind, n, keyFields_[index]->text(), valueFields_[index]->text(), quoteField_->text());
  setSlotText(KeyFunctionBindSlot(n), lines.bindLine);
  setSlotText(KeyFunctionBindSlot(n) + 1, lines.setLine);
}

void KeyBindWindow::enablePhotonJump() {
  const KeyFunctionLines lines =
      BuildPhotonJumpLines(photonJumpKeyField_->text(), quoteField_->text());
  setSlotText(kPhotonJumpBindSlot, lines.bindLine);
  setSlotText(kPhotonJumpSetSlot, lines.setLine);
}

void KeyBindWindow::disablePhotonJump() {
  setSlotText(kPhotonJumpBindSlot, kEmptyLineText);
  setSlotText(kPhotonJumpSetSlot, kEmptyLineText);
}

void KeyBindWindow::showColorCodes() {
  SetShown(legend_, true);
  hideColorCodesLink_->show();
  scriptPathField_->hide();
  showColorCodesLink_->hide();
  showScriptPathLink_->hide();
  hideScriptPathLink_->hide();
  SetShown(commandLinks_, false);
}

void KeyBindWindow::hideColorCodes() {
  SetShown(legend_, false);
  scriptPathField_->hide();
  hideScriptPathLink_->hide();
  hideColorCodesLink_->hide();
  showColorCodesLink_->show();
  showScriptPathLink_->show();
  SetShown(commandLinks_, true);
}

void KeyBindWindow::showScriptPath() {
  showScriptPathLink_->hide();
  hideScriptPathLink_->show();
  scriptPathField_->show();
}

void KeyBindWindow::hideScriptPath() {
  hideScriptPathLink_->hide();
  showScriptPathLink_->show();
  scriptPathField_->hide();
}

void KeyBindWindow::clearFields(PhotonJumpKey photonJumpKey) {
  keyFields_[0]->clear();
  valueFields_[0]->setText(kClearedFieldText);
  QLineEdit* const inOrder[] = {slotField(1), slotField(2), keyFields_[1], valueFields_[1],
                                slotField(3), slotField(4), keyFields_[2], valueFields_[2],
                                slotField(5), slotField(6), slotField(7),  slotField(8)};
  for (QLineEdit* field : inOrder) {
    field->clear();
  }
  for (int slot = 9; slot <= kScriptLineCount; ++slot) {
    slotField(slot)->clear();
  }
  if (photonJumpKey == PhotonJumpKey::Clear) {
    photonJumpKeyField_->clear();
  }
  ShowMessage(kInformationTitle, kFieldsClearedText);
}

void KeyBindWindow::showHelp() {
  ShowMessage(QStringLiteral("Help"), QString::fromUtf8(kHelpSentence) + u' ' +
                                          QString::fromUtf8(Credits::kProgramCreditLine));
}

void KeyBindWindow::showAbout() {
  ShowMessage(QStringLiteral("About"), QString::fromUtf8(Credits::kProgramCreditLine));
}
