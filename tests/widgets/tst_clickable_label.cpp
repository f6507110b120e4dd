#include "ui/clickable_label.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

// A label that handles clicks counts a double click as one click, as the
// platform delivers it: press, release, double-click press, release.
class ClickableLabelTest final : public QObject {
  Q_OBJECT

 private slots:
  void clicks_data() {
    QTest::addColumn<int>("doubleClicks");
    QTest::addColumn<int>("singleClicks");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("doubleClicked");
    QTest::addRow("one click") << 0 << 1 << 1 << 0;
    QTest::addRow("double click") << 1 << 0 << 1 << 1;
    QTest::addRow("double click, then a click") << 1 << 1 << 2 << 1;
    QTest::addRow("two double clicks") << 2 << 0 << 2 << 2;
  }
  void clicks() {
    QFETCH(int, doubleClicks);
    QFETCH(int, singleClicks);
    QFETCH(int, clicks);
    QFETCH(int, doubleClicked);
    ClickableLabel label;
    label.resize(200, 20);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clickSpy(&label, &ClickableLabel::clicked);
    QSignalSpy doubleClickSpy(&label, &ClickableLabel::doubleClicked);
    const QPoint at(10, 10);
    QWindow* window = label.windowHandle();
    for (int i = 0; i < doubleClicks; ++i) {
      // Through the window, so the application pairs the presses itself.
      QTest::mouseDClick(window, Qt::LeftButton, {}, at);
      QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
    for (int i = 0; i < singleClicks; ++i) {
      QTest::mouseClick(window, Qt::LeftButton, {}, at);
    }
    QCOMPARE(clickSpy.count(), clicks);
    QCOMPARE(doubleClickSpy.count(), doubleClicked);
  }
};

QTEST_MAIN(ClickableLabelTest)
#include "tst_clickable_label.moc"
