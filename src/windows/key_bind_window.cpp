#include "windows/key_bind_window.h"

#include "ui/form_names.h"
#include "ui/navigator.h"

KeyBindWindow::KeyBindWindow(Navigator& navigator)
    : FormWindow(FormName::kKeyBindFunctions, QStringLiteral("STEP 1 - Key Bind Functions Star Trek Elite Force"), QSize(5670, 7005), WindowBorder::Fixed),
      navigator_(navigator) {}

void KeyBindWindow::closeFromTitleBar() { navigator_.switchWindow(FormName::kMainMenu); }
