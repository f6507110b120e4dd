#include "ui/form_window.h"

#include "ui/design_font.h"
#include "ui/prerendered_picture.h"
#include "ui/shared_icon.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QFont>
#include <QIcon>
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
