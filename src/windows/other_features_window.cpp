/*
 * Builds the step 2 feature window, where each setting's link builds a script line and writes it
 * into the slot that DescribeFeatureSetting gives for that setting. The constructor builds the
 * controls from kControls, gives the shared editor controls to EditorWindow, and stores the four
 * value fields and the four switch link pairs before connecting handlers. A switch setting shows
 * one of its two links; flipSwitch swaps them and writes the on or off value. The Clear Line links
 * empty slots 9 to 24, and the outside buttons load, save, clear, navigate and write run speed
 * lines through EditorWindow helpers.
 */
#include "windows/other_features_window.h"

#include "builders/feature_lines.h"
#include "builders/key_function_lines.h"
#include "platform/message.h"
#include "script/script_document.h"
#include "ui/clickable_label.h"
#include "ui/control_builder.h"
#include "ui/control_table.h"
#include "ui/form_names.h"
#include "windows/editor_rows.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using enum ControlKind;

// Shared by all sixteen Clear Line links in kFeatureRows and kOwnLineRows.
constexpr const char* kClearLineCaption = "Clear Line";
constexpr const char* kClearLineTip = "Clear line";
constexpr const char* kValueCaption = "Value";
constexpr const char* kEnterValueTip = "Enter Value";
// The trailing space is part of both caption and tool tip.
constexpr const char* kAddYourCode = "Add Your Code ";
// Used as the tool tip of both sun links.
constexpr const char* kSunTip =
    "Give this a value of 1 to enable 2d items to be drawn. Items such as the HUD would fall into "
    "this category so leave this enabled. ";

// Captions and links on the background picture, and the "Value" captions.
constexpr ControlRow WhiteLabel(const char* name, const char* caption, const char* toolTip,
                                int left, int top, int width) {
  // Every link and caption made here has height 255, bold Arial 12 and white text.
  return {name, Label, caption, toolTip, left, top, width, 255, kArial12Bold, kWhite};
}
constexpr ControlRow ValueCaption(const char* name, int top) {
  // The caption doubles as its own tool tip, and every "Value" caption sits at left 1320.
  return {name, Label, kValueCaption, kValueCaption, 1320, top, 615, 255, kArial975Bold, kWhite};
}
constexpr ControlRow SmallField(const char* name, const char* text, const char* toolTip, int left,
                                int top, int width, int tabIndex) {
  // The last argument sets the tab index, which gives keyboard order independent of table order.
  return {name,  Field, text,      toolTip,        left,           top,
          width, 285,   kArial825, kDefaultColour, kLight3DColour, tabIndex};
}
constexpr ControlRow SlotField(const char* name, int left, int top, int width, int tabIndex) {
  // No starting text and no tool tip; the slot is filled later by setSlotText or the loaded
  // script.
  return SmallField(name, nullptr, nullptr, left, top, width, tabIndex);
}
constexpr ControlRow Step1SlotField(const char* name, int left, int top, int tabIndex) {
  // Narrower than SlotField (1095) and set apart by kActiveBorderColour as the step 1 view.
  return {name,
          Field,
          nullptr,
          nullptr,
          left,
          top,
          1095,
          285,
          kArial825,
          kDefaultColour,
          kActiveBorderColour,
          tabIndex};
}

// One row per feature setting: its link (two links for a switch), the "Value"
// caption and value field of a value setting, its "Clear Line" link and slot.
constexpr ControlRow kFeatureRows[] = {
    WhiteLabel("Label2", "Enable Blood Marks", "Enable Blood Marks", 120, 120, 2295),
    WhiteLabel("Label3", "Disable Blood Marks", "Enable Blood Marks", 120, 120, 2415),
    WhiteLabel("Label15", kClearLineCaption, kClearLineTip, 3840, 120, 1215),
    SlotField("Text9", 5160, 120, 1815, 17),

    WhiteLabel(
        "Label1", "Bobpitch",
        "This setting determines your pitch up while moving. Leave it at the default value or 0 "
        "to remove the movement. ",
        120, 480, 1335),
    ValueCaption("Label4", 480),
    SmallField("Text101", "0.02", kEnterValueTip, 1920, 480, 735, 21),
    WhiteLabel("Label9", kClearLineCaption, kClearLineTip, 3840, 480, 1215),
    SlotField("Text10", 5160, 480, 1815, 16),

    WhiteLabel(
        "Label5", "Bobroll",
        "This setting determines how much you roll back & forth while moving. Leave it at the "
        "default value or 0 to remove the movement. ",
        120, 840, 1335),
    ValueCaption("Label6", 840),
    SmallField("Text300", "0.02", kEnterValueTip, 1920, 840, 735, 39),
    WhiteLabel("Label10", kClearLineCaption, kClearLineTip, 3840, 840, 1215),
    SlotField("Text11", 5160, 840, 1815, 15),

    WhiteLabel(
        "Label7", "Bobup",
        "This setting determines how much you bob up while moving. Leave it at the default value "
        "or 0 to remove the movement",
        120, 1200, 1335),
    ValueCaption("Label8", 1200),
    SmallField("Text301", "0.05", kEnterValueTip, 1920, 1200, 735, 40),
    WhiteLabel("Label11", kClearLineCaption, kClearLineTip, 3840, 1200, 1215),
    SlotField("Text12", 5160, 1200, 1815, 14),

    WhiteLabel(
        "Label33", "FOV",
        "The field of vision value is in degrees (default 90, maximum 160). Recommended values "
        "are 100 to 120: broader view, the enemy not too small, railing more accurate.",
        120, 1560, 1335),
    ValueCaption("Label32", 1560),
    SmallField("Text400", "90", kEnterValueTip, 1920, 1560, 735, 42),
    WhiteLabel("Label14", kClearLineCaption, kClearLineTip, 3840, 1560, 1215),
    SlotField("Text13", 5160, 1560, 1815, 13),

    WhiteLabel("Label17", "Draw Teamoverlay", "Draw Teamoverlay", 120, 1920, 2175),
    WhiteLabel("Label18", "Do Not Draw Teamoverlay", "Do Not Draw Teamoverlay", 120, 1920, 3135),
    WhiteLabel("Label19", kClearLineCaption, kClearLineTip, 3840, 1920, 1215),
    SlotField("Text14", 5160, 1920, 1815, 12),

    WhiteLabel("Label21", "Draw 3D Icons", "Draw 3D Icons", 120, 2280, 1815),
    WhiteLabel("Label22", "Do Not Draw 3D Icons", "Draw 3D Icons", 120, 2280, 2535),
    WhiteLabel("Label24", kClearLineCaption, kClearLineTip, 3840, 2280, 1215),
    SlotField("Text15", 5160, 2280, 1815, 41),

    WhiteLabel("Label12", "Draw Sun", kSunTip, 120, 2640, 1815),
    WhiteLabel("Label13", "Do Not Draw Sun", kSunTip, 120, 2640, 2655),
    WhiteLabel("Label29", kClearLineCaption, kClearLineTip, 3840, 2640, 1215),
    SlotField("Text16", 5160, 2640, 1815, 11),
};

// The player's own lines, slots 17 to 24.
constexpr ControlRow kOwnLineRows[] = {
    WhiteLabel("Label30", kAddYourCode, kAddYourCode, 120, 3120, 1815),
    WhiteLabel("Label31", kClearLineCaption, kClearLineTip, 2280, 3120, 1215),
    SlotField("Text17", 3720, 3120, 3255, 10),
    WhiteLabel("Label28", kAddYourCode, kAddYourCode, 120, 3480, 1815),
    WhiteLabel("Label34", kClearLineCaption, kClearLineTip, 2280, 3480, 1215),
    SlotField("Text18", 3720, 3480, 3255, 9),
    WhiteLabel("Label35", kAddYourCode, kAddYourCode, 120, 3840, 1815),
    WhiteLabel("Label42", kClearLineCaption, kClearLineTip, 2280, 3840, 1215),
    SlotField("Text19", 3720, 3840, 3255, 8),
    WhiteLabel("Label36", kAddYourCode, kAddYourCode, 120, 4200, 1815),
    WhiteLabel("Label43", kClearLineCaption, kClearLineTip, 2280, 4200, 1215),
    SlotField("Text20", 3720, 4200, 3255, 7),
    WhiteLabel("Label37", kAddYourCode, kAddYourCode, 120, 4560, 1815),
    WhiteLabel("Label44", kClearLineCaption, kClearLineTip, 2280, 4560, 1215),
    SlotField("Text21", 3720, 4560, 3255, 6),
    WhiteLabel("Label38", kAddYourCode, kAddYourCode, 120, 4920, 1815),
    WhiteLabel("Label45", kClearLineCaption, kClearLineTip, 2280, 4920, 1215),
    SlotField("Text22", 3720, 4920, 3255, 5),
    WhiteLabel("Label39", kAddYourCode, kAddYourCode, 120, 5280, 1815),
    WhiteLabel("Label46", kClearLineCaption, kClearLineTip, 2280, 5280, 1215),
    SlotField("Text23", 3720, 5280, 3255, 4),
    WhiteLabel("Label40", kAddYourCode, kAddYourCode, 120, 5640, 1815),
    WhiteLabel("Label47", kClearLineCaption, kClearLineTip, 2280, 5640, 1215),
    SlotField("Text24", 3720, 5640, 3255, 3),
};

// Navigation and script links laid out in two to three columns along the bottom.
constexpr ControlRow kCommandLinkRows[] = {
    WhiteLabel("Label48", "Default", "Default", 120, 6240, 1695),
    WhiteLabel("Label23", "Clear All Fields", "Clear all text fields ", 2640, 6240, 1695),
    WhiteLabel("Label49", "Load To View Step 1", "Load to view Step 1 settings", 4680, 6240, 2415),
    WhiteLabel("Label16", "Key Bind Functions", "Go to key bind functions", 120, 6600, 2295),
    WhiteLabel("Label20", "Refresh", "Refresh this window", 2640, 6600, 975),
    WhiteLabel("Label41", "View All Lines", "View All The Lines", 120, 6960, 1695),
    WhiteLabel("Label25", "Load Script", "Will load the CFG script", 2640, 6960, 1455),
    WhiteLabel("Label27", "Back To Main", "Go back to main screen", 120, 7320, 1695),
    WhiteLabel("Label26", "Save Script", "Will save the CFG script", 2640, 7320, 1455),
};

// Slots 1 to 8 of step 1, under "Load To View Step 1".
constexpr ControlRow kStep1SlotRows[] = {
    Step1SlotField("Text1", 4680, 6600, 28), Step1SlotField("Text2", 4680, 6840, 27),
    Step1SlotField("Text3", 4680, 7080, 26), Step1SlotField("Text4", 4680, 7320, 25),
    Step1SlotField("Text5", 5880, 6600, 24), Step1SlotField("Text6", 5880, 6840, 23),
    Step1SlotField("Text7", 5880, 7080, 22), Step1SlotField("Text8", 5880, 7320, 18),
};

// Beyond the right edge: seen only in a widened window, yet reached by the
// keyboard. The quote field takes the focus last.
constexpr ControlRow kOutsideRows[] = {
    {"Text100", Field, nullptr, nullptr, 7440, 240, 1215, 285, kArial825},
    {"Text210", Field, nullptr, nullptr, 7440, 600, 1215, 285, kArial825, kDefaultColour,
     kDefaultColour, 38},
    OutsideButton("Command6", "&Clear All Fields", 960, 1335, 0),
    OutsideButton("Command9", "&Load Script", 1320, 1335, 37),
    OutsideButton("Command1", "&Save Script", 1680, 1335, 29, kGrey),
    OutsideButton("Command4", "&Key Bind Functions", 2040, 1335, 1),
    OutsideButton("Command3", "&Back To Main", 2400, 1335, 30),
    SmallField("Text25", nullptr, nullptr, 7440, 3480, 975, 2),
    SmallField("Text102", "300", nullptr, 7440, 4200, 735, 20),
    SmallField("Text103", "b", kKeyFieldTip, 7440, 4560, 735, 31),
    SmallField("Text104", "0", nullptr, 7440, 4920, 735, 32),
    SmallField("Text105", "c", kKeyFieldTip, 7440, 5280, 735, 34),
    SmallField("Text106", "800", nullptr, 7440, 5640, 735, 35),
    OutsideButton("Command2", "&Set Run Speed 1", 6000, 1575, 19),
    OutsideButton("Command5", "&Set Run Speed 2", 6360, 1575, 33),
    OutsideButton("Command7", "&Set Run Speed 3", 6720, 1575, 36),
};

// The five tables together give every control this window builds.
constexpr ControlTables kControls{kFeatureRows, kOwnLineRows, kCommandLinkRows, kStep1SlotRows,
                                  kOutsideRows};
// No key field feeds key function 1 here (Text101 is the bob pitch value);
// clearing writes into its value field, which nothing reads.
constexpr EditorControls kEditorControls =
    FindEditorControls(kControls, "Text210", FirstKeyField::None);

// The two links of each switch setting, on first.
constexpr struct {
  // Names the setting whose slot and line BuildFeatureLine and DescribeFeatureSetting use.
  FeatureSetting setting;
  // The link that writes the on value; shown first because loadWindow hides every off link.
  LabelName on;
  // The link that writes the off value.
  LabelName off;
} kSwitchLinks[] = {
    {FeatureSetting::BloodMarks, kControls.label("Label2"), kControls.label("Label3")},
    {FeatureSetting::TeamOverlay, kControls.label("Label17"), kControls.label("Label18")},
    {FeatureSetting::ThreeDIcons, kControls.label("Label21"), kControls.label("Label22")},
    {FeatureSetting::Sun, kControls.label("Label12"), kControls.label("Label13")},
};

// The "Clear Line" link of each slot from 9 to 24.
constexpr LabelName kClearLineLinks[] = {
    kControls.label("Label15"), kControls.label("Label9"),  kControls.label("Label10"),
    kControls.label("Label11"), kControls.label("Label14"), kControls.label("Label19"),
    kControls.label("Label24"), kControls.label("Label29"), kControls.label("Label31"),
    kControls.label("Label34"), kControls.label("Label42"), kControls.label("Label43"),
    kControls.label("Label44"), kControls.label("Label45"), kControls.label("Label46"),
    kControls.label("Label47")};

}  // namespace

OtherFeaturesWindow::OtherFeaturesWindow(Navigator& navigator)
    : EditorWindow(navigator, FormName::kOtherFeatures, QStringLiteral("Step 2 - Other Features "),
                   QSize(7095, 7830), WindowBorder::Sizable) {
  const BuiltControls controls = BuildControls(*this, kControls);
  takeEditorControls(controls, kEditorControls);

  // Kept because writeValueSetting, resetFeatureValues and clearAllFields read or change them.
  bobPitchField_ = controls.field(kControls.field("Text101"));
  bobRollField_ = controls.field(kControls.field("Text300"));
  bobUpField_ = controls.field(kControls.field("Text301"));
  fieldOfViewField_ = controls.field(kControls.field("Text400"));
  // switches_[i] pairs with kSwitchLinks[i]; the loop reads kSwitchLinks by the size of switches_,
  // so the two must have the same length.
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    switches_[i] = {kSwitchLinks[i].setting, controls.label(kSwitchLinks[i].on),
                    controls.label(kSwitchLinks[i].off)};
  }

  // Must come after the fields above are stored, because connectHandlers copies their pointers
  // into the click lambdas.
  connectHandlers(controls);
  // Loads last, after handlers are connected.
  loadWindow();
}

void OtherFeaturesWindow::connectHandlers(const BuiltControls& controls) {
  // A local table pairing each value link with its setting and the field it reads.
  const struct {
    LabelName link;
    FeatureSetting setting;
    const QLineEdit* valueField;
  } valueLinks[] = {
      {kControls.label("Label1"), FeatureSetting::BobPitch, bobPitchField_},
      {kControls.label("Label5"), FeatureSetting::BobRoll, bobRollField_},
      {kControls.label("Label7"), FeatureSetting::BobUp, bobUpField_},
      {kControls.label("Label33"), FeatureSetting::FieldOfView, fieldOfViewField_},
  };
  for (const auto& link : valueLinks) {
    // The field pointer is captured, and its text is read only when the link is clicked.
    controls.onClick(link.link, this, [this, setting = link.setting, field = link.valueField] {
      writeValueSetting(setting, field);
    });
  }

  // links refers to an element of the member switches_, so the reference stays valid for as long
  // as the window lives.
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    const SwitchLinks& links = switches_[i];
    controls.onClick(kSwitchLinks[i].on, this, [this, &links] { flipSwitch(links, true); });
    controls.onClick(kSwitchLinks[i].off, this, [this, &links] { flipSwitch(links, false); });
  }

  // The Clear Line links are in slot order: Label15 clears slot 9 and Label47 clears slot 24.
  int slot = 9;
  for (const LabelName link : kClearLineLinks) {
    controls.onClick(link, this, [this, slot] { clearLine(slot); });
    ++slot;
  }

  // Restores the four value fields to their defaults; the slots are left as they are.
  controls.onClick(kControls.label("Label48"), this, [this] { resetFeatureValues(); });
  // The button clears only the bob pitch field among the value fields, while the link below clears
  // all four.
  controls.onClick(kControls.button("Command6"), this,
                   [this] { clearAllFields(ValueFieldsToClear::BobPitchOnly); });
  controls.onClick(kControls.label("Label23"), this,
                   [this] { clearAllFields(ValueFieldsToClear::All); });
  // The link reports the loading outcome and the Command9 button loads without that message.
  controls.onClick(kControls.label("Label49"), this, [this] { loadScriptWithMessage(); });
  controls.onClick(kControls.button("Command9"), this, [this] { loadScript(); });
  // "&Set Run Speed 1" has no key or value fields in this window and does nothing.
  controls.onClick(kControls.button("Command5"), this,
                   [this] { writeKeyFunction(KeyFunctionKind::RunSpeed, 2); });
  controls.onClick(kControls.button("Command7"), this,
                   [this] { writeKeyFunction(KeyFunctionKind::RunSpeed, 3); });
  // One lambda serves both the button and the link.
  const auto toKeyBindFunctions = [this] { switchWindow(FormName::kKeyBindFunctions); };
  controls.onClick(kControls.button("Command4"), this, toKeyBindFunctions);
  controls.onClick(kControls.label("Label16"), this, toKeyBindFunctions);
  controls.onClick(kControls.label("Label41"), this,
                   [this] { switchWindow(FormName::kViewAllLines); });
}

// Hiding each off link leaves every switch offering its on link first.
void OtherFeaturesWindow::loadWindow() {
  // A script that cannot be read is reported and the window opens with empty
  // slots all the same.
  loadScript();
  for (const SwitchLinks& links : switches_) {
    links.off->hide();
  }
}

// Reads the value field and the quote at the click. For example, FOV with "90" writes
// BuildFeatureLine(FieldOfView, "90", quote) into FOV's slot, replacing what was there.
void OtherFeaturesWindow::writeValueSetting(FeatureSetting setting, const QLineEdit* valueField) {
  setSlotText(DescribeFeatureSetting(setting).slot,
              BuildFeatureLine(setting, valueField->text(), quoteField()->text()));
}

void OtherFeaturesWindow::flipSwitch(const SwitchLinks& links, bool clickedOn) {
  // The link shown offers the opposite of the line it last wrote; the slot's
  // text never decides it.
  (clickedOn ? links.on : links.off)->hide();
  (clickedOn ? links.off : links.on)->show();
  // The slot gets the on or off line from the link that was clicked.
  setSlotText(DescribeFeatureSetting(links.setting).slot,
              BuildFeatureLine(links.setting, clickedOn ? kSwitchOnValue : kSwitchOffValue,
                               quoteField()->text()));
}

// Writes kEmptyLineText instead of an empty string, the same text the step 1 window uses for
// disabled lines.
void OtherFeaturesWindow::clearLine(int slot) {
  setSlotText(slot, kEmptyLineText);
}

// Fills the four value fields from DefaultFeatureValues; nothing is written to slots until a value
// link is clicked.
void OtherFeaturesWindow::resetFeatureValues() {
  const FeatureDefaultValues defaults = DefaultFeatureValues();
  bobPitchField_->setText(defaults.bobPitch);
  bobRollField_->setText(defaults.bobRoll);
  bobUpField_->setText(defaults.bobUp);
  fieldOfViewField_->setText(defaults.fieldOfView);
}

// Bob pitch is cleared in both modes; bob roll, bob up and field of view only with
// ValueFieldsToClear::All.
void OtherFeaturesWindow::clearAllFields(ValueFieldsToClear valueFields) {
  bobPitchField_->clear();
  if (valueFields == ValueFieldsToClear::All) {
    bobRollField_->clear();
    fieldOfViewField_->clear();
    bobUpField_->clear();
  }
  // The base clear runs after the value fields, with an empty list of extra fields.
  EditorWindow::clearFields({});
}
