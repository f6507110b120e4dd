#include "shell/main_menu_window.h"

#include "ui/form_names.h"
#include "ui/navigator.h"

MainMenuWindow::MainMenuWindow(Navigator& navigator)
    : FormWindow(FormName::kMainMenu, QStringLiteral("Elite Force Zorvandel 1.0"), QSize(3750, 4500), WindowBorder::Fixed),
      navigator_(navigator) {}

void MainMenuWindow::closeFromTitleBar() { navigator_.switchWindow(FormName::kMainMenu); }
