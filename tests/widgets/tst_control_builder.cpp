/*
 * Builds one window's controls from a fixed table of rows and checks what the built widgets keep:
 * names, places, tips, parents, texts, plain-text labels, focus order by tab index, key and
 * access-key presses on a button placed outside the window, and how a clickable label counts
 * clicks. Each test builds a fresh QWidget from the same kRows table through BuildControls. It
 * then looks controls up by their row name in the returned BuiltControls, or through findChild on
 * the window.
 */
#include "ui/clickable_label.h"
#include "ui/control_builder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Tab indices out of table order, a control inside a frame, one beyond the edge.
constexpr ControlRow kRows[] = {
    {"Label1", ControlKind::Label, "<b>Not markup</b>", "A tip", 120, 120, 1500, 255, kArial12Bold,
     kWhite},
    {"Command1", ControlKind::Button, "&Save Script", nullptr, 7200, 3120, 1215, 375, kArial825,
     kDefaultColour, kGrey, 2},
    {"Text1", ControlKind::Field, "start", nullptr, 120, 480, 1500, 285, kArial825, kDefaultColour,
     kDefaultColour, 1},
    {"Frame1", ControlKind::Frame, "Button Based", nullptr, 5000, 0, 2400, 1080},
    {"Command2", ControlKind::Button, "Inside", nullptr, 165, 270, 2130, 330, kDefaultFont,
     kDefaultColour, kDefaultColour, 0, "Frame1"},
};

}  // namespace

class ControlBuilderTest final : public QObject {
  Q_OBJECT

 private slots:
  void controlsCarryTheirNamesAndDesignedPlaces() {
    QWidget window;
    const BuiltControls controls = BuildControls(window, {kRows});
    QCOMPARE(controls.button(QStringLiteral("Command1"))->objectName(), QStringLiteral("Command1"));
    // The expected rectangle is Command1's row numbers each divided by 15: 7200/15=480,
    // 3120/15=208, 1215/15=81 and 375/15=25.
    QCOMPARE(controls.button(QStringLiteral("Command1"))->geometry(), QRect(480, 208, 81, 25));
    QCOMPARE(controls.label(QStringLiteral("Label1"))->toolTip(), QStringLiteral("A tip"));
    // Command2's row names Frame1 as its container, so its parent widget must be the frame built
    // from the Frame1 row, not the window.
    QCOMPARE(controls.button(QStringLiteral("Command2"))->parentWidget(),
             controls.frame(QStringLiteral("Frame1")));
    // The position is relative to the frame, from the same division by 15: 165/15=11 and
    // 270/15=18.
    QCOMPARE(controls.button(QStringLiteral("Command2"))->pos(), QPoint(11, 18));
    // Text1 is found by object name alone as a QLineEdit, so both the name and the row's start
    // text must have been set on the field.
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(),
             QStringLiteral("start"));
  }

  void labelsShowPlainText() {
    QWidget window;
    const BuiltControls controls = BuildControls(window, {kRows});
    // Label1's caption holds tags; with plain text format they show as written instead of turning
    // the text bold.
    QCOMPARE(controls.label(QStringLiteral("Label1"))->textFormat(), Qt::PlainText);
  }

  void tabIndicesOrderTheFocusAndTheLowestHoldsIt() {
    QWidget window;
    const BuiltControls controls = BuildControls(window, {kRows});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Command2 has tab index 0, Text1 has 1 and Command1 has 2, so focus starts on Command2 and
    // Tab follows the indices, not the table's order.
    QCOMPARE(QApplication::focusWidget(), controls.button(QStringLiteral("Command2")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controls.field(QStringLiteral("Text1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controls.button(QStringLiteral("Command1")));
  }

  void enterAndSpacePressTheFocusedButtonEvenBeyondTheEdge_data() {
    QTest::addColumn<int>("key");
    QTest::addRow("Return") << int(Qt::Key_Return);
    QTest::addRow("Enter") << int(Qt::Key_Enter);
    QTest::addRow("Space") << int(Qt::Key_Space);
  }
  void enterAndSpacePressTheFocusedButtonEvenBeyondTheEdge() {
    QFETCH(int, key);
    QWidget window;
    // The window is 250 wide while Command1 sits at x 480, so the button lies past the visible
    // edge yet must still take keys.
    window.resize(250, 300);
    const BuiltControls controls = BuildControls(window, {kRows});
    QPushButton* button = controls.button(QStringLiteral("Command1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
  }

  void accessKeyClicksAButtonBeyondTheEdge() {
    QWidget window;
    window.resize(250, 300);
    const BuiltControls controls = BuildControls(window, {kRows});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicked(controls.button(QStringLiteral("Command1")), &QPushButton::clicked);
    // The caption "&Save Script" makes Alt+S the access key, and QTRY_COMPARE polls the count
    // until it matches or times out, since a press through an access key need not emit clicked at
    // once.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);
  }

  void fieldsHoldLongTexts() {
    QWidget window;
    const BuiltControls controls = BuildControls(window, {kRows});
    // 100000 characters, checking that the field puts no length cap on its text.
    const QString longText(100000, u'x');
    controls.field(QStringLiteral("Text1"))->setText(longText);
    QCOMPARE(controls.field(QStringLiteral("Text1"))->text(), longText);
  }

  void aLabelClicksOnALeftReleaseInsideIt() {
    QWidget window;
    const BuiltControls controls = BuildControls(window, {kRows});
    ClickableLabel* label = controls.label(QStringLiteral("Label1"));
    window.show();
    QSignalSpy clicked(label, &ClickableLabel::clicked);
    // A right-button click must not count as a click.
    QTest::mouseClick(label, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // Pressed inside, released outside: no click.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    // The release point is 5 pixels past the label's width, outside it.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 2));
    QCOMPARE(clicked.count(), 1);
  }
};

QTEST_MAIN(ControlBuilderTest)
#include "tst_control_builder.moc"
