// How long the player waits between a click on "Next" in a reminder and the
// painted editor window: on its first opening, which builds the window and
// reads the script, and on a later one, which only shows the hidden window.
// Both are held against the window's floor (bench/floors): plain Qt code that
// builds the same widgets, opened from the same reminder the same way, first
// built and shown, later only shown.
//
// One run opens the windows of one side first, the program's or the floors':
// only the first opening of a process is a first opening, so bench/run_desktop
// alternates runs of the two sides. Later openings of both sides follow,
// interleaved. Prints "RESULT <name> <ms>" lines. Under callgrind
// (--collect-atstart=no) each opening is counted alone and dumped under its
// name.
//
//   editor_open_timer --side program|floor [--later N]
//     (under Xvfb with QT_QPA_PLATFORM=xcb, or offscreen; bench/run_desktop does)

#include "bench_script.h"
#include "floors/floor_pictures.h"
#include "floors/floors.h"
#include "form_registry.h"
#include "platform/message.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>

#ifdef ZORVANDEL_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kPaintTimeoutNs = 60'000'000'000;

// Notes the first paint of a shown top-level window with a given object name.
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

enum class Side { Program, Floor };

const char* SideName(Side side) {
  return side == Side::Program ? "program" : "floor";
}

struct Editor {
  const QString& reminder;
  const QString& form;
  QWidget* (*buildFloor)();
  std::unique_ptr<QWidget> floor;  // built on its first opening, then kept
};

class Bench {
 public:
  Bench() {
    qApp->installEventFilter(&watcher_);
    RegisterForms(navigator_);
    watcher_.expect(FormName::kMainMenu);
    QElapsedTimer timer;
    timer.start();
    navigator_.start(FormName::kMainMenu);
    waitPainted(timer);
    settle();
    loadFloorPictures();
  }

  // Opens the editor from its reminder on the given side; returns the
  // nanoseconds from the click until the editor is painted.
  qint64 open(Editor& editor, Side side, const char* measureName) {
    showOnly(editor.reminder);
    const qint64 elapsed = side == Side::Program ? clickNext(editor.form, measureName)
                                                 : openFloor(editor, measureName);
    showOnly(FormName::kMainMenu);
    return elapsed;
  }

 private:
  // The program loaded the background and the window icon for its main menu;
  // the floors load theirs before they are measured too, drawing the icon as
  // a shown window does.
  void loadFloorPictures() {
    FloorBackground();
    QWidget iconWindow;
    iconWindow.setWindowIcon(FloorIcon(QStringLiteral("window_icon")));
    iconWindow.resize(1, 1);
    iconWindow.show();
    settle();
  }

  qint64 waitPainted(const QElapsedTimer& timer) {
    while (!watcher_.painted()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      if (timer.nsecsElapsed() > kPaintTimeoutNs) {
        std::fprintf(stderr, "no paint within the timeout\n");
        std::exit(1);
      }
    }
    return timer.nsecsElapsed();
  }

  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }

  // Shows the program's window of that name alone.
  void showOnly(const QString& formName) {
    if (shownFloor_ != nullptr) {
      shownFloor_->hide();
      shownFloor_ = nullptr;
    }
    watcher_.expect(formName);
    QElapsedTimer timer;
    timer.start();
    navigator_.switchWindow(formName);
    waitPainted(timer);
    settle();
  }

  qint64 clickNext(const QString& editor, const char* measureName) {
    QWidget* next = navigator_.currentWindow()->findChild<QWidget*>(QStringLiteral("Label4"));
    if (next == nullptr) {
      std::fprintf(stderr, "no \"Next\" in %s\n",
                   qUtf8Printable(navigator_.currentWindow()->objectName()));
      std::exit(1);
    }
    const QPointF centre = QRectF(next->rect()).center();
    const QPointF global = next->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    watcher_.expect(editor);
    QElapsedTimer timer;
    CALLGRIND_TOGGLE_COLLECT;
    timer.start();
    QCoreApplication::sendEvent(next, &press);
    QCoreApplication::sendEvent(next, &release);
    const qint64 elapsed = waitPainted(timer);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(measureName);
    settle();
    return elapsed;
  }

  // What the reminder's "Next" does, in plain Qt: close the reminder, build
  // the window if it is not built yet, show it. It runs inside an event, as a
  // click handler does, so the reminder goes at the same moment as the
  // program's.
  qint64 openFloor(Editor& editor, const char* measureName) {
    FloorNext next(navigator_.currentWindow(), editor);
    QEvent click(QEvent::User);
    watcher_.expect(editor.form);
    QElapsedTimer timer;
    CALLGRIND_TOGGLE_COLLECT;
    timer.start();
    QCoreApplication::sendEvent(&next, &click);
    const qint64 elapsed = waitPainted(timer);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(measureName);
    shownFloor_ = editor.floor.get();
    settle();
    return elapsed;
  }

  class FloorNext final : public QObject {
   public:
    FloorNext(QWidget* reminder, Editor& editor) : reminder_(reminder), editor_(editor) {}

    bool event(QEvent* event) override {
      if (event->type() != QEvent::User) {
        return QObject::event(event);
      }
      reminder_->hide();
      reminder_->deleteLater();
      if (editor_.floor == nullptr) {
        editor_.floor.reset(editor_.buildFloor());
      }
      editor_.floor->show();
      editor_.floor->activateWindow();
      return true;
    }

   private:
    QWidget* reminder_;
    Editor& editor_;
  };

  PaintWatcher watcher_;
  Navigator navigator_;
  QWidget* shownFloor_ = nullptr;
};

double Median(std::vector<qint64> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double middle =
      n % 2 == 1
          ? static_cast<double>(values[n / 2])
          : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
  return middle / 1e6;
}

QByteArray MeasureName(const char* opening, const QString& form, Side side) {
  return QByteArray("editor_") + opening + "_open_" + form.toLatin1() + '_' + SideName(side);
}

}  // namespace

int main(int argc, char* argv[]) {
  int laterRuns = 5;
  Side firstSide = Side::Program;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--later") == 0) {
      laterRuns = std::max(1, std::atoi(argv[i + 1]));
    } else if (std::strcmp(argv[i], "--side") == 0) {
      firstSide = std::strcmp(argv[i + 1], "floor") == 0 ? Side::Floor : Side::Program;
    }
  }
  const Side otherSide = firstSide == Side::Program ? Side::Floor : Side::Program;

  QTemporaryDir prefix;
  qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
  WriteBenchScript(prefix.path());

  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyProgramLook(app);
  FailOnMessage failOnMessage;
  SetMessagePresenter(&failOnMessage);

  Editor editors[] = {
      {FormName::kStep1Reminder, FormName::kKeyBindFunctions, BuildKeyBindFunctionsFloor, {}},
      {FormName::kStep2Reminder, FormName::kOtherFeatures, BuildOtherFeaturesFloor, {}},
      {FormName::kStep3Reminder, FormName::kViewAllLines, BuildViewAllLinesFloor, {}},
  };
  Bench bench;
  for (Editor& editor : editors) {
    const QByteArray firstName = MeasureName("first", editor.form, firstSide);
    const qint64 first = bench.open(editor, firstSide, firstName.constData());
    std::printf("RESULT %s %.3f\n", firstName.constData(), static_cast<double>(first) / 1e6);
    // The other side's first opening is no first of the process: not measured.
    bench.open(editor, otherSide, "unmeasured");

    std::vector<qint64> later[2];
    for (int run = 0; run < laterRuns; ++run) {
      const Side order[2] = {run % 2 == 0 ? Side::Program : Side::Floor,
                             run % 2 == 0 ? Side::Floor : Side::Program};
      for (const Side side : order) {
        const QByteArray name = MeasureName("later", editor.form, side);
        later[static_cast<int>(side)].push_back(bench.open(editor, side, name.constData()));
      }
    }
    for (const Side side : {Side::Program, Side::Floor}) {
      std::printf("RESULT %s %.3f\n", MeasureName("later", editor.form, side).constData(),
                  Median(later[static_cast<int>(side)]));
    }
  }
  SetMessagePresenter(nullptr);
  std::fflush(stdout);
  return 0;
}
