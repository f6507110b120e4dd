#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QSystemTrayIcon>

// The credit the icon shows when the pointer rests on it.
inline const QString kTrayTipText =
    QStringLiteral("- Zorvandel 1.0 by Quillmere in Brackenford 2003 -");

// The program's icon in the notification area while the main menu hides
// there. It tells its owner what the player asked for and knows nothing of
// windows.
class TrayIcon final : public QObject {
  Q_OBJECT

 public:
  explicit TrayIcon(QObject* parent);
  Q_DISABLE_COPY_MOVE(TrayIcon)

  // Whether the desktop has a notification area to put the icon in.
  static bool isAvailable();

  void show();
  bool isShown() const;

 public slots:
  // Releasing the left or the right button over the icon asks for the main
  // menu; holding it down, hovering, the middle button and the second half of
  // a double click do nothing.
  void handleActivation(QSystemTrayIcon::ActivationReason reason);

 signals:
  void restoreRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void restoreOnRelease(Qt::MouseButton button);
  bool isOverIcon(QPoint globalPoint) const;
  void restoreSoon();
  void restore();

  QSystemTrayIcon* icon_;
  // The button pressed on the icon, while the program waits for its release.
  Qt::MouseButton heldButton_ = Qt::NoButton;
};
