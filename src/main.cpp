#include "form_registry.h"
#include "ui/form_names.h"
#include "ui/navigator.h"
#include "ui/program_look.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zorvandel"));
  QApplication::setApplicationDisplayName(QString());
  QApplication::setDesktopFileName(QStringLiteral("zorvandel"));
  ApplyProgramLook(app);
  // The program ends through its own controls; hiding the main menu in the
  // notification area leaves no window, and that must not end it.
  QApplication::setQuitOnLastWindowClosed(false);

  Navigator navigator;
  RegisterForms(navigator);
  navigator.start(FormName::kMainMenu);
  return QApplication::exec();
}
