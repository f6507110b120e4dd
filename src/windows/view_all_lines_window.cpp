#include "windows/view_all_lines_window.h"

#include "script/script_document.h"
#include "ui/form_names.h"
#include "ui/navigator.h"

ViewAllLinesWindow::ViewAllLinesWindow(Navigator& navigator)
    : FormWindow(FormName::kViewAllLines, kDefaultScriptPath, QSize(7110, 7260), WindowBorder::Fixed),
      navigator_(navigator) {}

void ViewAllLinesWindow::closeFromTitleBar() { navigator_.switchWindow(FormName::kMainMenu); }
