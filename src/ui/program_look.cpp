/*
 * Switches the application to the Qt "Windows" style when that style can be created.
 */
#include "ui/program_look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void ApplyProgramLook(QApplication& application) {
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    application.setStyle(style);
  }
}
