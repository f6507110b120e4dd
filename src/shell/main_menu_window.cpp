/*
 * Builds the start-up window in two stages. The constructor builds only the visible links and
 * picture and wires them. The off-screen buttons and the blank script's path and line fields are
 * built later by buildUnseenControls, or at once through buildUnseenControlsNow when a blank
 * script is wanted before that. Most links and buttons lead to the same actions through the
 * navigator. The exception is the Exit Program link, which goes to the exit window, while the
 * Command3 button ends the program directly. Minimizing hides the current window behind a tray
 * icon whose restoreRequested signal switches back to this menu.
 */
#include "shell/main_menu_window.h"

#include "platform/message.h"
#include "shell/tray_icon.h"
#include "ui/clickable_label.h"
#include "ui/control_builder.h"
#include "ui/credits.h"
#include "ui/form_names.h"
#include "ui/navigator.h"

#include <QPushButton>

namespace {

// Twips: left, top, width, height within the client area (3750 x 4500).
// clang-format off
constexpr ControlRow kSeenControls[] = {
    {"Label9", ControlKind::Label, "Star Trek Elite Force Zorvandel 1.0", "Star Trek Elite Force Zorvandel 1.0", 240, 120, 3375, 255, kArial12Bold, kBlack},
    {"Label1", ControlKind::Label, Credits::kCreditLine, nullptr, 240, 480, 2655, 495, kArial975Bold, kBlack},
    {"Image1", ControlKind::Picture, "main_menu_picture", nullptr, 3000, 480, 480, 480},
    {"Label16", ControlKind::Label, "Blank Script Generator", "Blank Script Generator", 240, 1200, 2655, 255, kArial12Bold, kWhite},
    {"Label2", ControlKind::Label, "Step 1 Key Bind Functions", "Step 1 Key Bind Functions", 240, 1680, 3135, 255, kArial12Bold, kWhite},
    {"Label3", ControlKind::Label, "Step 2 Other Features", "Step 2 Other Feautures", 240, 2040, 2775, 255, kArial12Bold, kWhite},
    {"Label4", ControlKind::Label, "Step 3 View All Lines", "Step 3 View All Lines", 240, 2400, 2775, 255, kArial12Bold, kWhite},
    {"Label7", ControlKind::Label, "Launch Holomatch", "Launch Holomatch", 240, 2880, 2415, 255, kArial12Bold, kWhite},
    {"Label8", ControlKind::Label, "Launch Single Player", "Launch Single Player", 240, 3240, 2655, 375, kArial12Bold, kWhite},
    {"Label5", ControlKind::Label, "Minimize To Icontray", "Minimize To Icontray", 240, 3720, 2775, 375, kArial12Bold, kWhite},
    {"Label6", ControlKind::Label, "Exit Program", "Exit Program", 240, 4080, 2775, 375, kArial12Bold, kWhite},
};

// Beyond the right edge: never seen, but the buttons take the focus in tab
// order and answer to their access keys.
constexpr ControlRow kOutsideControls[] = {
    {"Command3", ControlKind::Button, "&Exit program", nullptr, 3840, 3360, 3015, 375, kDefaultFont, kDefaultColour, kDefaultColour, 0},
    {"cmdAdd", ControlKind::Button, "&Minimize To Icontray", nullptr, 3840, 2880, 3015, 375, kDefaultFont, kDefaultColour, kDefaultColour, 1},
    {"Command1", ControlKind::Button, "&Key Bind Functions", nullptr, 3840, 1440, 3015, 375, kDefaultFont, kDefaultColour, kDefaultColour, 2},
    {"Command2", ControlKind::Button, "&View All Lines", nullptr, 3840, 2400, 3015, 375, kDefaultFont, kDefaultColour, kDefaultColour, 3},
    {"Command4", ControlKind::Button, "&Other Feautures ", nullptr, 3840, 1920, 3015, 375, kDefaultFont, kDefaultColour, kDefaultColour, 5},
    {"Command5", ControlKind::Button, "&Blank Script Generator", nullptr, 3840, 960, 3015, 375, kDefaultFont, kDefaultColour, kDefaultColour, 32},
};

// The lines and the path of the blank script: left, top, tab index.
constexpr ControlRow kBlankScriptFields[] = {
    BlankScriptPathRow(7800, 0, 6),
    BlankScriptLineRow("Text1", 6960, 0, 7),
    BlankScriptLineRow("Text2", 6960, 240, 8),
    BlankScriptLineRow("Text3", 6960, 480, 9),
    BlankScriptLineRow("Text4", 6960, 720, 10),
    BlankScriptLineRow("Text5", 6960, 960, 11),
    BlankScriptLineRow("Text6", 6960, 1200, 12),
    BlankScriptLineRow("Text7", 6960, 1440, 13),
    BlankScriptLineRow("Text8", 6960, 1680, 14),
    BlankScriptLineRow("Text9", 6960, 1920, 15),
    BlankScriptLineRow("Text10", 6960, 2160, 16),
    BlankScriptLineRow("Text11", 6960, 2400, 17),
    BlankScriptLineRow("Text12", 6960, 2640, 18),
    BlankScriptLineRow("Text13", 6960, 2880, 19),
    BlankScriptLineRow("Text14", 6960, 3120, 20),
    BlankScriptLineRow("Text15", 7800, 240, 21),
    BlankScriptLineRow("Text16", 6960, 3360, 22),
    BlankScriptLineRow("Text17", 6960, 3600, 23),
    BlankScriptLineRow("Text18", 6960, 3840, 24),
    BlankScriptLineRow("Text19", 6960, 4080, 25),
    BlankScriptLineRow("Text20", 6960, 4320, 26),
    BlankScriptLineRow("Text21", 6960, 4560, 27),
    BlankScriptLineRow("Text22", 6960, 4800, 28),
    BlankScriptLineRow("Text23", 6960, 5040, 29),
    BlankScriptLineRow("Text24", 6960, 5280, 30),
    BlankScriptLineRow("Text25", 6960, 5520, 31),
};
// clang-format on

inline const QString kAboutTitle = QStringLiteral("About");

}  // namespace

MainMenuWindow::MainMenuWindow(Navigator& navigator)
    : FormWindow(FormName::kMainMenu, kProgramTitle, QSize(3750, 4500), WindowBorder::Fixed),
      navigator_(navigator),
      trayIcon_(new TrayIcon(this)) {
  // The visible table has labels and a picture only, so this call sets no focus; the focus chain
  // comes from the second table set.
  const BuiltControls controls = BuildControls(*this, {kSeenControls});
  controls.onClick("Label16", this, [this] { generateBlankScript(BlankScriptNotice::Blank); });
  controls.onClick("Label2", this, [this] { switchWindow(FormName::kStep1Reminder); });
  controls.onClick("Label3", this, [this] { switchWindow(FormName::kStep2Reminder); });
  controls.onClick("Label4", this, [this] { switchWindow(FormName::kStep3Reminder); });
  controls.onClick("Label7", this, [this] { switchWindow(FormName::kGameLauncher); });
  // Label7 and Label8 open the same launcher window, where the mode is then chosen by its icons.
  controls.onClick("Label8", this, [this] { switchWindow(FormName::kGameLauncher); });
  controls.onClick("Label5", this, [this] { minimizeToTray(); });
  // The Exit Program link asks through the exit window; only the unseen Command3 ends the program
  // without asking.
  controls.onClick("Label6", this, [this] { switchWindow(FormName::kExitWindow); });
  controls.onClick("Label1", this, [this] { showAbout(); });
  // buildUnseenControls is handed over rather than called here. generateBlankScript forces it
  // through buildUnseenControlsNow, so blankScriptFields_ is filled before it is used either way.
  buildUnseenControlsAfterFirstPaint([this] { buildUnseenControls(); });

  // The icon is owned by this window as its QObject parent, so the connection lasts as long as the
  // menu does.
  connect(trayIcon_, &TrayIcon::restoreRequested, this, &MainMenuWindow::restoreFromTray);
}

void MainMenuWindow::buildUnseenControls() {
  // Both tables go into one BuildControls call so their tab indexes are sorted together. The
  // buttons' 0 to 5 and 32 fall around the fields' 6 to 31, giving the order Command3, cmdAdd,
  // Command1, Command2, Command4, the path, Text1 to Text25, and then Command5. Command3, first in
  // that order, gets the focus.
  const BuiltControls controls = BuildControls(*this, {kOutsideControls, kBlankScriptFields});
  // FindBlankScriptFields picks the path and line fields out of the built controls; both
  // generateBlankScript paths read the result.
  blankScriptFields_ = FindBlankScriptFields(controls);
  // Command5 passes BlankScriptNotice::Blanco where the Label16 link passes Blank; the rest of the
  // path to GenerateBlankScript is the same.
  controls.onClick("Command5", this, [this] { generateBlankScript(BlankScriptNotice::Blanco); });
  controls.onClick("Command1", this, [this] { switchWindow(FormName::kStep1Reminder); });
  controls.onClick("Command4", this, [this] { switchWindow(FormName::kStep2Reminder); });
  controls.onClick("Command2", this, [this] { switchWindow(FormName::kStep3Reminder); });
  controls.onClick("cmdAdd", this, [this] { minimizeToTray(); });
  // Unlike the Label6 link, this button ends the program at once through the navigator, with no
  // exit window.
  controls.onClick("Command3", this, [this] { endProgram(); });
}

void MainMenuWindow::closeFromTitleBar() {
  // The program ends only through the exit window or "&Exit program"; a close
  // from the title bar asks through the exit window.
  switchWindow(FormName::kExitWindow);
}

void MainMenuWindow::switchWindow(const QString& target) {
  navigator_.switchWindow(target);
}

// The Label16 link can run this before the unseen controls exist, so they are built first;
// otherwise blankScriptFields_ would not yet hold the window's fields.
void MainMenuWindow::generateBlankScript(BlankScriptNotice notice) {
  // The script's lines and path are fields of the window.
  buildUnseenControlsNow();
  GenerateBlankScript(blankScriptFields_, notice);
}

// Hides the current window through the navigator and shows the icon. The icon's restoreRequested
// signal later leads back through restoreFromTray.
void MainMenuWindow::minimizeToTray() {
  if (!TrayIcon::isAvailable()) {
    // An icon nobody can click would leave the program unreachable; the
    // taskbar keeps it within reach.
    showMinimized();
    return;
  }
  navigator_.hideCurrentWindow();
  trayIcon_->show();
}

// The icon has already hidden itself before emitting restoreRequested, so only the window needs
// switching back, through the navigator like every other switch.
void MainMenuWindow::restoreFromTray() {
  switchWindow(FormName::kMainMenu);
}

void MainMenuWindow::showAbout() {
  // Label1, the credit line, opens this box; its text is decoded from UTF-8.
  ShowMessage(kAboutTitle, QString::fromUtf8(Credits::kAboutLine));
}

void MainMenuWindow::endProgram() {
  navigator_.endProgram();
}
