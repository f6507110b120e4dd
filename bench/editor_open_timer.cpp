// How long the player waits between a click on "Next" in a reminder and the
// painted editor window: on its first opening, which builds the window and
// reads the script, and on a later one, which only shows the hidden window.
// Both are held against the floor: showing an already built window of the
// same size with one label and the shared background picture.
//
// One run makes one navigator, so every first opening is the first of the
// process, as for a player. Prints its figures as "RESULT <name> <ms>" lines
// and, for this run alone, "BENCH <name> ratio=<measured/floor> goal=<goal>".
//
//   editor_open_timer [--later N]   (run it under Xvfb with QT_QPA_PLATFORM=xcb,
//                                    or offscreen; bench/run_desktop does)

#include "form_registry.h"
#include "platform/message.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kPaintTimeoutNs = 10'000'000'000;

// Notes the first paint of a top-level window with a given object name.
class PaintWatcher final : public QObject {
 public:
  void expect(const QString& windowName) {
    windowName_ = windowName;
    painted_ = false;
  }
  bool painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == windowName_) {
      painted_ = true;
    }
    return false;
  }

 private:
  QString windowName_;
  bool painted_ = false;
};

// Any message during the benchmark means the script did not load: the figures
// would measure an error box, not a window.
class FailOnMessage final : public MessagePresenter {
 public:
  void present(const QString& title, const QString& text) override {
    std::fprintf(stderr, "unexpected message \"%s\": %s\n", qUtf8Printable(title),
                 qUtf8Printable(text));
    std::exit(1);
  }
};

PaintWatcher* g_watcher = nullptr;

// Runs the event loop until the named window has been painted; returns the
// nanoseconds since timer started.
qint64 WaitPainted(const QElapsedTimer& timer) {
  while (!g_watcher->painted()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (timer.nsecsElapsed() > kPaintTimeoutNs) {
      std::fprintf(stderr, "no paint within the timeout\n");
      std::exit(1);
    }
  }
  return timer.nsecsElapsed();
}

void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

void ShowAndWait(Navigator& navigator, const QString& target) {
  g_watcher->expect(target);
  QElapsedTimer timer;
  timer.start();
  navigator.switchWindow(target);
  WaitPainted(timer);
  Settle();
}

// Clicks "Next" in the current reminder; returns nanoseconds until the editor
// window named editor is painted.
qint64 ClickNext(Navigator& navigator, const QString& editor) {
  QWidget* next = navigator.currentWindow()->findChild<QWidget*>(QStringLiteral("Label4"));
  if (next == nullptr) {
    std::fprintf(stderr, "no \"Next\" in %s\n",
                 qUtf8Printable(navigator.currentWindow()->objectName()));
    std::exit(1);
  }
  const QPointF centre = QRectF(next->rect()).center();
  const QPointF global = next->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  g_watcher->expect(editor);
  QElapsedTimer timer;
  timer.start();
  QCoreApplication::sendEvent(next, &press);
  QCoreApplication::sendEvent(next, &release);
  const qint64 elapsed = WaitPainted(timer);
  Settle();
  return elapsed;
}

// An already built window of the given size with one label.
std::unique_ptr<QWidget> MakeFloorWindow(QSize size, const QPixmap& background) {
  auto window = std::make_unique<QWidget>();
  window->setObjectName(QStringLiteral("Floor"));
  window->setWindowTitle(QStringLiteral("Floor"));
  window->setFixedSize(size);
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(background));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  auto* label = new QLabel(QStringLiteral("Floor"), window.get());
  label->setGeometry(8, 8, 120, 17);
  return window;
}

qint64 ShowFloor(QWidget& floor) {
  g_watcher->expect(floor.objectName());
  QElapsedTimer timer;
  timer.start();
  floor.show();
  const qint64 elapsed = WaitPainted(timer);
  floor.hide();
  Settle();
  return elapsed;
}

double Median(std::vector<qint64> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double middle =
      n % 2 == 1 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
  return middle / 1e6;
}

void WriteScript(const QString& prefix) {
  const QString baseEf =
      prefix + QStringLiteral("/drive_c/Program Files/Raven/Star Trek Voyager Elite Force/BaseEF");
  QDir().mkpath(baseEf);
  QByteArray bytes;
  const char* lines[] = {"bind a vstr speed1", "set speed1 \"g_speed 300\"", "bind b vstr speed2",
                         "set speed2 \"g_speed 0\""};
  for (int slot = 0; slot < 25; ++slot) {
    bytes += slot < 4 ? QByteArray(lines[slot]) : QByteArray("-- Emty --");
    bytes += "\r\n";
  }
  QFile file(baseEf + QStringLiteral("/autoexec.cfg"));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write the script\n");
    std::exit(1);
  }
}

struct Step {
  const QString& reminder;
  const QString& editor;
  const char* name;
};

}  // namespace

int main(int argc, char* argv[]) {
  int laterRuns = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (QByteArray(argv[i]) == "--later") {
      laterRuns = std::max(1, std::atoi(argv[i + 1]));
    }
  }

  QTemporaryDir prefix;
  qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
  WriteScript(prefix.path());

  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyProgramLook(app);
  PaintWatcher watcher;
  g_watcher = &watcher;
  app.installEventFilter(&watcher);
  FailOnMessage failOnMessage;
  SetMessagePresenter(&failOnMessage);

  Navigator navigator;
  RegisterForms(navigator);
  {
    watcher.expect(FormName::kMainMenu);
    QElapsedTimer timer;
    timer.start();
    navigator.start(FormName::kMainMenu);
    WaitPainted(timer);
    Settle();
  }

  const Step steps[] = {
      {FormName::kStep1Reminder, FormName::kKeyBindFunctions, "Form2"},
      {FormName::kStep2Reminder, FormName::kOtherFeatures, "Form4"},
      {FormName::kStep3Reminder, FormName::kViewAllLines, "Form3"},
  };
  const QPixmap background = BackgroundPicture();
  for (const Step& step : steps) {
    ShowAndWait(navigator, step.reminder);
    const qint64 first = ClickNext(navigator, step.editor);
    const QSize size = navigator.currentWindow()->size();
    std::vector<qint64> later;
    for (int run = 0; run < laterRuns; ++run) {
      ShowAndWait(navigator, FormName::kMainMenu);
      ShowAndWait(navigator, step.reminder);
      later.push_back(ClickNext(navigator, step.editor));
    }
    ShowAndWait(navigator, FormName::kMainMenu);

    auto floor = MakeFloorWindow(size, background);
    ShowFloor(*floor);  // built and shown once: from now on only shown
    std::vector<qint64> floorRuns;
    for (int run = 0; run < laterRuns; ++run) {
      floorRuns.push_back(ShowFloor(*floor));
    }

    const double floorMs = Median(floorRuns);
    const double firstMs = double(first) / 1e6;
    const double laterMs = Median(later);
    std::printf("RESULT editor_first_open_%s %.3f\n", step.name, firstMs);
    std::printf("RESULT editor_later_open_%s %.3f\n", step.name, laterMs);
    std::printf("RESULT editor_open_floor_%s %.3f\n", step.name, floorMs);
    std::printf("BENCH editor_first_open_%s ratio=%.2f goal=2.0\n", step.name, firstMs / floorMs);
    std::printf("BENCH editor_later_open_%s ratio=%.2f goal=1.2\n", step.name, laterMs / floorMs);
  }
  SetMessagePresenter(nullptr);
  std::fflush(stdout);
  return 0;
}
