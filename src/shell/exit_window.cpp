#include "shell/exit_window.h"

#include "ui/form_names.h"
#include "ui/navigator.h"

ExitWindow::ExitWindow(Navigator& navigator)
    : FormWindow(FormName::kExitWindow, QStringLiteral("Exit Program"), QSize(3570, 4155), WindowBorder::Sizable),
      navigator_(navigator) {}

void ExitWindow::closeFromTitleBar() { navigator_.switchWindow(FormName::kMainMenu); }
