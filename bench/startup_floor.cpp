// The least a Qt Widgets program can do to show a main menu: one window of the
// main menu's size and title with the shared background picture and ten white
// bold labels. Any window that shows text pays for the font set-up, so the
// floor shows text too. The start-up benchmark holds the real program against
// it.

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>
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

  const char* captions[] = {"Star Trek Elite Force",  "Made by",
                            "Blank Script Generator", "Step 1 Key Bind Functions",
                            "Step 2 Other Features",  "Step 3 View All Lines",
                            "Launch Holomatch",       "Launch Single Player",
                            "Minimize To Icontray",   "Exit Program"};
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(12);
  font.setBold(true);
  // A layout, as most programs have, sizes the labels before the window is
  // shown, so the font set-up happens before the window is mapped, as in the
  // real program.
  auto* layout = new QVBoxLayout(&window);
  for (const char* caption : captions) {
    auto* label = new QLabel(QString::fromUtf8(caption), &window);
    label->setFont(font);
    QPalette text = label->palette();
    text.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(text);
    layout->addWidget(label);
  }
  window.show();
  return QApplication::exec();
}
