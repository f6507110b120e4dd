#include "shell/game_launcher_window.h"

#include "ui/form_names.h"
#include "ui/navigator.h"

GameLauncherWindow::GameLauncherWindow(Navigator& navigator)
    : FormWindow(FormName::kGameLauncher, QStringLiteral("Start Star Trek Elite Force"), QSize(4395, 1800), WindowBorder::Sizable),
      navigator_(navigator) {}

void GameLauncherWindow::closeFromTitleBar() { navigator_.switchWindow(FormName::kMainMenu); }
