#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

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

  // Controls no one sees when the window opens are built just after its first
  // frame is painted, so the window is on screen sooner. A key that comes
  // earlier builds them first, so it reaches the control that holds the focus
  // and every access key works; code that needs them calls
  // buildUnseenControlsNow(). They end up exactly as if built with the window.
  void buildUnseenControlsAfterFirstPaint(std::function<void()> build);
  void buildUnseenControlsNow();

  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  std::function<void()> buildUnseenControls_;
  bool unseenControlsPosted_ = false;
};

// The window icon every window and the notification-area icon share.
QIcon ProgramIcon();

// The shared background picture, the size of the largest window, drawn when
// the program was built on the windows' background colour (resources/).
const QPixmap& BackgroundPicture();
