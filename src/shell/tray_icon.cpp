#include "shell/tray_icon.h"

#include "ui/form_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QRect>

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
      restoreOnRelease(Qt::LeftButton);
      break;
    case QSystemTrayIcon::Context:
      restoreOnRelease(Qt::RightButton);
      break;
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
      break;
  }
}

void TrayIcon::restoreOnRelease(Qt::MouseButton button) {
  // X11 reports the click when the button goes down, and the button is still
  // held; other platforms report it once the button is up again.
  if (!QGuiApplication::mouseButtons().testFlag(button)) {
    restoreSoon();
    return;
  }
  // A new press ends any earlier wait, whose release this program never saw.
  heldButton_ = button;
  QCoreApplication::instance()->installEventFilter(this);
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* release = static_cast<const QMouseEvent*>(event);
    if (release->button() == heldButton_) {
      heldButton_ = Qt::NoButton;
      QCoreApplication::instance()->removeEventFilter(this);
      // A press dragged off the icon and released elsewhere is taken back,
      // as with a button.
      if (isOverIcon(release->globalPosition().toPoint())) {
        restoreSoon();
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

bool TrayIcon::isOverIcon(QPoint globalPoint) const {
  // Where the platform does not tell where its icon is, any release counts.
  const QRect place = icon_->geometry();
  return place.isEmpty() || place.contains(globalPoint);
}

void TrayIcon::restoreSoon() {
  // Hiding the icon while its own mouse handler still runs destroys the
  // icon's window under that handler on X11: leave the handler first.
  QMetaObject::invokeMethod(this, &TrayIcon::restore, Qt::QueuedConnection);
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
