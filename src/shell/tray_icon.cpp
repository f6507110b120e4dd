#include "shell/tray_icon.h"

#include "ui/form_window.h"

#include <QMetaObject>

TrayIcon::TrayIcon(QObject* parent) : QObject(parent), icon_(new QSystemTrayIcon(this)) {
  icon_->setIcon(ProgramIcon());
  icon_->setToolTip(kTrayTipText);
  connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::handleActivation);
}

bool TrayIcon::isAvailable() {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::show() {
  icon_->show();
}

bool TrayIcon::isShown() const {
  return icon_->isVisible();
}

void TrayIcon::handleActivation(QSystemTrayIcon::ActivationReason reason) {
  switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::Context:
      // Hiding the icon while its own mouse handler still runs destroys the
      // icon's window under that handler on X11: leave the handler first.
      QMetaObject::invokeMethod(this, &TrayIcon::restore, Qt::QueuedConnection);
      break;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
      break;
  }
}

void TrayIcon::restore() {
  // Two clicks can be reported before the first is handled (a left and a right
  // click in quick succession); the first has restored the main menu already.
  if (!icon_->isVisible()) {
    return;
  }
  icon_->hide();
  emit restoreRequested();
}
