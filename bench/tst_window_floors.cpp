// Each window floor must build what its window builds: the generator reads
// the same tree from both, and both paint the same pixels.

#include "bench_script.h"
#include "floor_source.h"
#include "floors/floors.h"
#include "form_registry.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class WindowFloorsTest : public QObject {
  Q_OBJECT

 private slots:
  // WINEPREFIX points at the temporary folder before the bench script is written there and before
  // any form is registered, and the navigator starts at the main menu.
  void initTestCase() {
    QVERIFY(prefix_.isValid());
    qputenv("WINEPREFIX", prefix_.path().toLocal8Bit());
    WriteBenchScript(prefix_.path());
    ApplyProgramLook(*qApp);
    RegisterForms(navigator_);
    navigator_.start(FormName::kMainMenu);
  }

  // The floor column picks the builder that the test calls: 2, 3 or 4.
  void floorBuildsTheWindow_data() {
    QTest::addColumn<QString>("formName");
    QTest::addColumn<int>("floor");
    QTest::newRow("key bind functions") << FormName::kKeyBindFunctions << 2;
    QTest::newRow("view all lines") << FormName::kViewAllLines << 3;
    QTest::newRow("other features") << FormName::kOtherFeatures << 4;
  }

  void floorBuildsTheWindow() {
    QFETCH(QString, formName);
    QFETCH(int, floor);
    navigator_.switchWindow(formName);
    QWidget* window = navigator_.currentWindow();
    QCoreApplication::processEvents();
    // Any value other than 2 or 3 builds the other-features floor; the unique_ptr owns the built
    // floor and deletes it when the row ends.
    std::unique_ptr<QWidget> built(floor == 2   ? BuildKeyBindFunctionsFloor()
                                   : floor == 3 ? BuildViewAllLinesFloor()
                                                : BuildOtherFeaturesFloor());

    const QString function = QStringLiteral("Build");
    // FloorSource fails on any widget or setting it cannot write out, so equal strings mean the
    // two trees agree on every setting it covers.
    QCOMPARE(FloorSource(*built, formName, function), FloorSource(*window, formName, function));

    navigator_.switchWindow(FormName::kMainMenu);
    const QImage painted = window->grab().toImage();
    const QImage floorPainted = built->grab().toImage();
    // Sizes are compared first, so a window of another size is reported plainly rather than as a
    // pixel mismatch.
    QCOMPARE(floorPainted.size(), painted.size());
    QVERIFY2(floorPainted == painted, "the floor paints other pixels than its window");
  }

 private:
  // The folder is removed when the test object is destroyed, after the last row has run.
  QTemporaryDir prefix_;
  Navigator navigator_;
};

QTEST_MAIN(WindowFloorsTest)
#include "tst_window_floors.moc"
