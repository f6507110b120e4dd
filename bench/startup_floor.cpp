// The least a Qt Widgets program can do to show a main menu: one window of the
// main menu's size and title with a painted picture and ten labels, in the
// default style and font. The picture is the program's background, drawn when
// the program was built, as the program shows it. The start-up benchmark holds
// the real program against it.

#include "ui/prerendered_picture.h"

#include <QApplication>
#include <QBrush>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Elite Force Zorvandel 1.0"));
  window.setFixedSize(250, 300);
  QPalette palette = window.palette();
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(PrerenderedBackground())));
  window.setPalette(palette);
  window.setAutoFillBackground(true);

  const char* captions[] = {"Star Trek Elite Force",  "Made by",
                            "Blank Script Generator", "Step 1 Key Bind Functions",
                            "Step 2 Other Features",  "Step 3 View All Lines",
                            "Launch Holomatch",       "Launch Single Player",
                            "Minimize To Icontray",   "Exit Program"};
  int top = 8;
  for (const char* caption : captions) {
    auto* label = new QLabel(QString::fromUtf8(caption), &window);
    label->setGeometry(16, top, 210, 17);
    top += 28;
  }
  window.show();
  return QApplication::exec();
}
