/*
 * Checks that a line field made by BuildControls never holds a line end, whether text arrives by
 * pasting or by dropping. The paste test fills the field, places the cursor, puts text on the
 * clipboard and presses Ctrl+V, then checks the text, the cursor and where typing continues. The
 * drop test sends a drag enter and a drop directly to the field. The rows show the rule: each line
 * end inside the text becomes one space, a CR LF pair counts as one line end, and line ends at the
 * end of the pasted text are dropped.
 */
#include "ui/control_builder.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

namespace {

// One row describing a single field, Text1; both tests build their window from it.
constexpr ControlRow kRows[] = {
    {"Text1", ControlKind::Field, "", nullptr, 120, 120, 3615, 285, kArial825},
};

}  // namespace

// Every field the builder makes holds one line, however a text gets into it:
// a slot holding a line end would be saved as two lines.
class SingleLineFieldTest final : public QObject {
  Q_OBJECT

 private slots:
  void pasteKeepsOneLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::addRow("LF between") << "" << 0 << "a\nb"
                                << "a b" << 3;
    QTest::addRow("CR LF between") << "" << 0 << "a\r\nb"
                                   << "a b" << 3;
    QTest::addRow("CR between") << "" << 0 << "a\rb"
                                << "a b" << 3;
    QTest::addRow("final CR LF") << "" << 0 << "line\r\n"
                                 << "line" << 4;
    QTest::addRow("final LF") << "" << 0 << "line\n"
                              << "line" << 4;
    QTest::addRow("only LF") << "" << 0 << "\n"
                             << "" << 0;
    // Two line ends in a row become two spaces: "a\n\nb" gives "a  b", with the cursor after the
    // second space at 4.
    QTest::addRow("two line ends between") << "" << 0 << "a\n\nb"
                                           << "a  b" << 4;
    QTest::addRow("whole lines") << "" << 0 << "bind a +attack\r\nbind b +back\r\n"
                                 << "bind a +attack bind b +back" << 27;
    // The cursor sits between the two spaces at 7; "say" goes in, its final CR LF is dropped, and
    // the cursor ends at 7 + 3 = 10.
    QTest::addRow("into the middle") << "bind x  +attack" << 7 << "say\r\n"
                                     << "bind x say +attack" << 10;
    // "one\ntwo\n" goes in after "[": the inner LF becomes a space, the last LF is dropped, and
    // the cursor stops at 8, just before "]".
    QTest::addRow("lines into the middle") << "[]" << 1 << "one\ntwo\n"
                                           << "[one two]" << 8;
    QTest::addRow("at the start") << "tail" << 0 << "head\r\n"
                                  << "headtail" << 4;
    QTest::addRow("after existing text") << "head" << 4 << "\ntail"
                                         << "head tail" << 9;
  }
  void pasteKeepsOneLine() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    QWidget window;
    QLineEdit* field = BuildControls(window, {kRows}).field(QStringLiteral("Text1"));
    window.show();
    // The Ctrl+V shortcut reaches the field only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setText(before);
    field->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field->text(), after);
    QCOMPARE(field->cursorPosition(), cursorAfter);
    // Typing goes on where the paste ended.
    QTest::keyClicks(field, QStringLiteral("!"));
    // The exclamation mark must land exactly at the reported cursor, so a cursor left at a stale
    // position shows up here.
    QCOMPARE(field->text(), after.left(cursorAfter) + u'!' + after.mid(cursorAfter));
  }

  void dropKeepsOneLine() {
    QWidget window;
    QLineEdit* field = BuildControls(window, {kRows}).field(QStringLiteral("Text1"));
    field->setText(QStringLiteral("seta cg_fov"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMimeData dropped;
    dropped.setText(QStringLiteral(" 100\r\nseta cg_draw2D 1\r\n"));
    // Beyond the end of the text: the drop goes after it.
    const QPointF at(field->width() - 2, field->height() / 2);
    // The drag enter comes first, as it would in a real drag, so that the field takes the drop
    // that follows.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
    QVERIFY(drop.isAccepted());
    // The inner CR LF became a space and the final one was dropped.
    QCOMPARE(field->text(), QStringLiteral("seta cg_fov 100 seta cg_draw2D 1"));
  }
};

QTEST_MAIN(SingleLineFieldTest)
#include "tst_single_line_field.moc"
