// The least a Qt Widgets program can do to show the main menu's frame: one
// window of the main menu's size and title with the shared background picture.
// The start-up benchmark holds the real program against it.

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  QSvgRenderer renderer(QStringLiteral(":/zorvandel/background.svg"));
  QPixmap picture(renderer.defaultSize());
  picture.fill(QColor(0xE0, 0xE0, 0xE0));
  {
    QPainter painter(&picture);
    renderer.render(&painter);
  }

  QWidget window;
  window.setWindowTitle(QStringLiteral("Elite Force Zorvandel 1.0"));
  window.setFixedSize(250, 300);
  QPalette palette = window.palette();
  palette.setBrush(QPalette::Window, QBrush(picture));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.show();
  return QApplication::exec();
}
