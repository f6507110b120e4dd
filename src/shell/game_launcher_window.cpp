/*
 * Builds the launcher window from one table of two pictures and their labels. A double click on
 * either picture starts one of two executables, and the back link's click returns to the main
 * menu. A failed start is reported in a message box with the reason StartGame gives. Leaving, by
 * the link or by the title bar, goes through the navigator, which closes this window and switches
 * to the main menu.
 */
#include "shell/game_launcher_window.h"

#include "platform/game_launcher.h"
#include "platform/message.h"
#include "ui/control_builder.h"
#include "ui/form_names.h"
#include "ui/navigator.h"

namespace {

// Twips: left, top, width, height within the client area (4395 x 1800).
// clang-format off
constexpr ControlRow kControls[] = {
    {"OLE1", ControlKind::Picture, "launch_single_player", nullptr, 120, 120, 495, 495},
    {"Label1", ControlKind::Label, "Start SP Mode", "Start SP Mode", 720, 120, 1815, 255, kArial12Bold, kWhite},
    {"Label2", ControlKind::Label, "Double Click On The Icon To Activate", "Double Click On The Icon To Activate", 720, 360, 3615, 255, kArial975Bold, kWhite},
    {"OLE2", ControlKind::Picture, "launch_holomatch", nullptr, 120, 720, 495, 495},
    {"Label3", ControlKind::Label, "Start HM Mode", "Start HM Mode", 720, 720, 1815, 255, kArial12Bold, kWhite},
    {"Label4", ControlKind::Label, "Double Click On The Icon To Activate", "Double Click On The Icon To Activate", 720, 960, 3615, 255, kArial975Bold, kWhite},
    {"Label27", ControlKind::Label, "Back To Main ", "Go back to main screen", 120, 1440, 2295, 255, kArial12Bold, kWhite},
};
// clang-format on

}  // namespace

GameLauncherWindow::GameLauncherWindow(Navigator& navigator)
    : FormWindow(FormName::kGameLauncher, QStringLiteral("Start Star Trek Elite Force"),
                 QSize(4395, 1800), WindowBorder::Sizable),
      navigator_(navigator) {
  // The table holds only pictures and labels, none of which takes focus, so BuildControls sets up
  // no tab order here.
  const BuiltControls controls = BuildControls(*this, {kControls});
  controls.onDoubleClick("OLE1", this, [this] { startGame(kSinglePlayerExecutable); });
  controls.onDoubleClick("OLE2", this, [this] { startGame(kHolomatchExecutable); });
  controls.onClick("Label27", this, [this] { backToMain(); });
}

// The title bar's close leaves the same way as the back link, so the main menu always comes back.
void GameLauncherWindow::closeFromTitleBar() {
  backToMain();
}

void GameLauncherWindow::startGame(const QString& executableName) {
  // Without a word the player's double click would seem to do nothing at all.
  if (const auto reason = StartGame(executableName)) {
    // StartGame gives a value that tests true only when the start failed, and *reason is the text
    // of that failure, shown after the executable's name under the program's title.
    ShowMessage(kProgramTitle,
                QStringLiteral("%1 could not be started: %2").arg(executableName, *reason));
  }
}

void GameLauncherWindow::backToMain() {
  // The navigator both closes this window and switches to the main menu, so nothing else has to
  // hide or delete the launcher.
  navigator_.closeAndSwitchWindow(FormName::kMainMenu);
}
