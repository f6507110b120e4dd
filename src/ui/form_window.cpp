#include "ui/form_window.h"

#include "ui/design_font.h"
#include "ui/prerendered_picture.h"
#include "ui/shared_icon.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QMetaObject>
#include <QPalette>
#include <QPixmap>

namespace {

// The background picture was drawn on this colour too (resources/CMakeLists.txt).
inline constexpr QRgb kBackgroundColour = 0xFFE0E0E0;

}  // namespace

const QPixmap& BackgroundPicture() {
  static const QPixmap picture = QPixmap::fromImage(PrerenderedBackground());
  return picture;
}

QIcon ProgramIcon() {
  return SharedIcon(QStringLiteral("window_icon"));
}

FormWindow::FormWindow(const QString& formName, const QString& caption, QSize clientTwips,
                       WindowBorder border) {
  setObjectName(formName);
  setWindowTitle(caption);
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_QuitOnClose, false);

  // The classic default font, 8.25 pt.
  setFont(DesignFont(ControlFont{"MS Sans Serif", 8.25, false}, font()));

  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(kBackgroundColour));
  palette.setBrush(QPalette::Window, QBrush(BackgroundPicture()));
  setPalette(palette);
  setAutoFillBackground(true);

  const QSize client = TwipsSize(clientTwips.width(), clientTwips.height());
  if (border == WindowBorder::Fixed) {
    setFixedSize(client);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
  } else {
    resize(client);
  }
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The navigator hides and deletes windows itself; a close that reaches here
  // comes from the title bar or the window manager.
  event->ignore();
  closeFromTitleBar();
}

void FormWindow::buildUnseenControlsAfterFirstPaint(std::function<void()> build) {
  buildUnseenControls_ = std::move(build);
}

void FormWindow::buildUnseenControlsNow() {
  if (!buildUnseenControls_) {
    return;
  }
  const std::function<void()> build = std::move(buildUnseenControls_);
  buildUnseenControls_ = nullptr;
  build();
  if (isVisible()) {
    // Children made before a window shows are shown with it; these came
    // after, so they are shown as the window would have shown them.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isHidden() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        child->show();
      }
    }
  }
}

bool FormWindow::event(QEvent* event) {
  if (buildUnseenControls_) {
    switch (event->type()) {
      case QEvent::Paint:
        if (!unseenControlsPosted_) {
          unseenControlsPosted_ = true;
          QMetaObject::invokeMethod(this, &FormWindow::buildUnseenControlsNow,
                                    Qt::QueuedConnection);
        }
        break;
      case QEvent::ShortcutOverride:
        // Comes before the key is matched against the access keys and sent on.
        buildUnseenControlsNow();
        break;
      case QEvent::KeyPress:
        buildUnseenControlsNow();
        if (QWidget* focus = focusWidget(); focus != nullptr && focus != this) {
          return QCoreApplication::sendEvent(focus, event);
        }
        break;
      default:
        break;
    }
  }
  return QWidget::event(event);
}
