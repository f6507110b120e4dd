/*
 * Builds one of three nearly identical reminder windows from shared tables, plus the few
 * differences kept in ReminderDesign: the form name, the height, the back link's caption and the
 * window that Next leads to. The blank script's path and line fields lie beyond the right edge and
 * are built with the rest, so the Generate link can write a blank script at once. Every way out
 * closes this window through the navigator before switching. The back link and the title bar go to
 * the main menu, and Next goes to the step's own window.
 */
#include "shell/reminder_window.h"

#include "ui/clickable_label.h"
#include "ui/control_builder.h"
#include "ui/form_names.h"
#include "ui/navigator.h"

#include <span>

namespace {

// Twips: left, top, width, height within the client area (4800 wide).
// clang-format off
constexpr ControlRow kReminderTexts[] = {
    {"Label1", ControlKind::Label, "Important!", nullptr, 120, 120, 1215, 375, kArial12Bold, kWhite},
    // The title lies over the start of the text's first line; the blanks keep
    // the text to its right.
    {"Label2", ControlKind::Label,
     "                      "
     "Make sure that "
     "\"autoexec.cfg\""
     " is placed into your BaseEF folder if you don't have this file press option below to "
     "\"Generate a blank script\""
     "  to create a blank autoexec.cfg file",
     nullptr, 120, 120, 4695, 975, kArial975Bold, kWhite},
    {"Label3", ControlKind::Label, "Path : C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF", nullptr, 120, 1200, 4455, 615, kArial975Bold, kWhite},
    {"Label20", ControlKind::Label, "Generate A Blank Script", "Generate A Blank Script", 120, 1920, 2775, 255, kArial12Bold, kWhite},
};

// Each back link is a one-row table so that DesignOf can pick either one as a span and pass it to
// BuildControls like any other table.
constexpr ControlRow kBackToMainLink[] = {
    {"Label27", ControlKind::Label, "Back To Main ", "Go back to main screen", 120, 2280, 2295, 255, kArial12Bold, kWhite},
};
// Form6's link carries no trailing blank.
constexpr ControlRow kBackToMainLinkOfStep3[] = {
    {"Label27", ControlKind::Label, "Back To Main", "Go back to main screen", 120, 2280, 2295, 255, kArial12Bold, kWhite},
};

constexpr ControlRow kNextLink[] = {
    {"Label4", ControlKind::Label, "Next", "Next", 4080, 2280, 615, 255, kArial12Bold, kWhite},
};

// Beyond the right edge: the lines and the path of the blank script.
constexpr ControlRow kBlankScriptFields[] = {
    BlankScriptPathRow(6000, 0),
    BlankScriptLineRow("Text1", 5160, 0),
    BlankScriptLineRow("Text2", 5160, 240),
    BlankScriptLineRow("Text3", 5160, 480),
    BlankScriptLineRow("Text4", 5160, 720),
    BlankScriptLineRow("Text5", 5160, 960),
    BlankScriptLineRow("Text6", 5160, 1200),
    BlankScriptLineRow("Text7", 5160, 1440),
    BlankScriptLineRow("Text8", 5160, 1680),
    BlankScriptLineRow("Text9", 5160, 1920),
    BlankScriptLineRow("Text10", 5160, 2160),
    BlankScriptLineRow("Text11", 5160, 2400),
    BlankScriptLineRow("Text12", 5160, 2640),
    BlankScriptLineRow("Text13", 5160, 2880),
    BlankScriptLineRow("Text14", 5160, 3120),
    BlankScriptLineRow("Text15", 6000, 240),
    BlankScriptLineRow("Text16", 5160, 3360),
    BlankScriptLineRow("Text17", 5160, 3600),
    BlankScriptLineRow("Text18", 5160, 3840),
    BlankScriptLineRow("Text19", 5160, 4080),
    BlankScriptLineRow("Text20", 5160, 4320),
    BlankScriptLineRow("Text21", 5160, 4560),
    BlankScriptLineRow("Text22", 5160, 4800),
    BlankScriptLineRow("Text23", 5160, 5040),
    BlankScriptLineRow("Text24", 5160, 5280),
    BlankScriptLineRow("Text25", 5160, 5520),
};
// clang-format on

// What sets the three reminders apart.
struct ReminderDesign {
  QString formName;
  int clientHeight;  // twips
  // Points at one of the two static back link tables, which outlive every design and window.
  std::span<const ControlRow> backToMainLink;
  // The form that Next opens once this reminder is closed.
  QString nextWindow;
};

// Maps each step to its design. The switch covers every enumerator, so control only passes it for
// a value outside the enum.
ReminderDesign DesignOf(ReminderStep step) {
  switch (step) {
    case ReminderStep::KeyBindFunctions:
      return {FormName::kStep1Reminder, 2640, kBackToMainLink, FormName::kKeyBindFunctions};
    case ReminderStep::OtherFeatures:
      return {FormName::kStep2Reminder, 2640, kBackToMainLink, FormName::kOtherFeatures};
    case ReminderStep::ViewAllLines:
      return {FormName::kStep3Reminder, 2625, kBackToMainLinkOfStep3, FormName::kViewAllLines};
  }
  Q_UNREACHABLE();
}

}  // namespace

// The base needs the form name and height before the body runs, so DesignOf is called in the
// initializer list as well; it returns the same design each time.
ReminderWindow::ReminderWindow(Navigator& navigator, ReminderStep step)
    : FormWindow(DesignOf(step).formName, QStringLiteral("Important!"),
                 QSize(4800, DesignOf(step).clientHeight), WindowBorder::Sizable),
      navigator_(navigator) {
  const ReminderDesign design = DesignOf(step);
  // Only one of the two back link tables is passed, so the name Label27 appears once in this
  // window and the lookups below find that row.
  const BuiltControls controls =
      BuildControls(*this, {kReminderTexts, design.backToMainLink, kNextLink, kBlankScriptFields});
  // The fields must be found before any click can reach GenerateBlankScript; the Label20 handler
  // reads blankScriptFields_.
  blankScriptFields_ = FindBlankScriptFields(controls);

  controls.onClick("Label20", this,
                   [this] { GenerateBlankScript(blankScriptFields_, BlankScriptNotice::Blank); });
  controls.onClick("Label27", this, [this] { closeAndSwitchWindow(FormName::kMainMenu); });
  // next is captured by value because design is a local that is gone by the time the link is
  // clicked.
  controls.onClick("Label4", this,
                   [this, next = design.nextWindow] { closeAndSwitchWindow(next); });
}

void ReminderWindow::closeFromTitleBar() {
  // A title bar close behaves like the back link and returns to the main menu.
  closeAndSwitchWindow(FormName::kMainMenu);
}

void ReminderWindow::closeAndSwitchWindow(const QString& target) {
  navigator_.closeAndSwitchWindow(target);
}
