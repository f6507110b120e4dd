#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QPixmap;

enum class WindowBorder { Fixed, Sizable };

// Base of every window: its form name as objectName, its caption, its client
// area in twips, the shared background picture and window icon.
class FormWindow : public QWidget {
  Q_OBJECT

 public:
  FormWindow(const QString& formName, const QString& caption, QSize clientTwips,
             WindowBorder border);

 protected:
  // What closing the window from its title bar does; the window stays unless
  // the override leaves it. No window may leave the program without a window.
  virtual void closeFromTitleBar() = 0;

  void closeEvent(QCloseEvent* event) override;
};

// The window icon every window and the notification-area icon share.
QIcon ProgramIcon();

// The shared background picture, the size of the largest window, drawn when
// the program was built on the windows' background colour (resources/).
const QPixmap& BackgroundPicture();
