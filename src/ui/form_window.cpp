#include "ui/form_window.h"

#include "ui/design_font.h"
#include "ui/shared_icon.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

inline constexpr QRgb kBackgroundColour = 0xFFE0E0E0;

// The shared background picture, drawn once at the size of the largest window
// and reused by every window.
const QPixmap& BackgroundPicture() {
  static const QPixmap picture = [] {
    QSvgRenderer renderer(QStringLiteral(":/zorvandel/background.svg"));
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(QColor::fromRgba(kBackgroundColour));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
  }();
  return picture;
}

}  // namespace

QIcon ProgramIcon() {
  return SharedIcon(QStringLiteral(":/zorvandel/window_icon.svg"));
}

FormWindow::FormWindow(const QString& formName, const QString& caption, QSize clientTwips,
                       WindowBorder border) {
  setObjectName(formName);
  setWindowTitle(caption);
  setWindowIcon(ProgramIcon());
  setAttribute(Qt::WA_QuitOnClose, false);

  // The classic default font, 8.25 pt.
  setFont(DesignFont(FontSpec{"MS Sans Serif", 8.25, false}, font()));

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
