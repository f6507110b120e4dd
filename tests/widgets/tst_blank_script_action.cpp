/*
 * Widget tests of the five controls that write a blank script, each test taking its rows from
 * AddFiveControls. Each row opens its window through a ShellSession, clicks the control and checks
 * what the message recorder holds, the bytes on disk and that the window is still current. The
 * rows cover three cases: a full script replaced by the blank one, the target and lines taken from
 * the window's own fields, and a missing folder reported as an error.
 */
#include "shell_harness.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The title of both messages a click records, the notice and then the result or error.
const QString kTitle = QStringLiteral("Blanco File Generator");
const QString kResult = QStringLiteral("The blank autoexec.cfg has been copied!");

// The wording differs by one word only: Command5 on Form1 says blanco, the link labels say blank.
QString Notice(const char* word) {
  return QStringLiteral(
             "A %1 autoexec.cfg script will be copied into your C:\\Program Files\\Raven\\Star "
             "Trek Voyager Elite Force\\BaseEF directory, else it wil overwrite the excisting "
             "one.")
      .arg(QString::fromUtf8(word));
}

// Each line holds 10 characters plus CR LF, 12 bytes, so 25 lines make the 300 bytes checked by
// size first.
QByteArray BlankScriptBytes() {
  QByteArray bytes;
  for (int line = 0; line < 25; ++line) {
    bytes += "-- Emty --\r\n";
  }
  return bytes;
}

// The five controls and the notice each shows first.
void AddFiveControls() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("notice");
  QTest::addRow("Form1 Command5") << QStringLiteral("Form1") << QStringLiteral("Command5")
                                  << Notice("blanco");
  QTest::addRow("Form1 Label16") << QStringLiteral("Form1") << QStringLiteral("Label16")
                                 << Notice("blank");
  QTest::addRow("Form5 Label20") << QStringLiteral("Form5") << QStringLiteral("Label20")
                                 << Notice("blank");
  QTest::addRow("Form6 Label20") << QStringLiteral("Form6") << QStringLiteral("Label20")
                                 << Notice("blank");
  QTest::addRow("Form7 Label20") << QStringLiteral("Form7") << QStringLiteral("Label20")
                                 << Notice("blank");
}

}  // namespace

// The five controls that write a blank script, each from its own window's
// fields.
class BlankScriptActionTest final : public QObject {
  Q_OBJECT

 private slots:
  // Keeps the application running when the last shown window closes between rows.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  // A script with the player's lines is replaced by the blank one after the
  // notice alone; the window stays as it was.
  void writesTheBlankScript_data() { AddFiveControls(); }
  void writesTheBlankScript() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, notice);
    ShellSession session;
    // 30 lines of 18 bytes, 540 in all, longer than the blank script, so the size check shows the
    // old file was replaced whole and no tail of it was left behind.
    session.folder.writeScript(QByteArray("bind f +attack\r\n").repeated(30));
    FormWindow* window = session.open(form);
    Click(window, control);
    // Exactly these two messages, in this order: no question or other message comes between the
    // notice and the result.
    const QList<MessageRecorder::Message> expected = {{kTitle, notice}, {kTitle, kResult}};
    QCOMPARE(session.messages.messages, expected);
    const QByteArray written = session.folder.readScript();
    QCOMPARE(written.size(), 300);
    QCOMPARE(written, BlankScriptBytes());
    QCOMPARE(session.currentForm(), form);
    QVERIFY(window->isVisible());
  }

  // The action reads the window's own fields at the moment of the click.
  void writesTheFieldsOfItsOwnWindow_data() { AddFiveControls(); }
  void writesTheFieldsOfItsOwnWindow() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    ShellSession session;
    QTemporaryDir elsewhere;
    // With the path field pointed here, the file must appear here and not in the game folder,
    // which stays without a script.
    const QString otherScript = elsewhere.filePath(QStringLiteral("other.cfg"));
    FormWindow* window = session.open(form);
    Control<QLineEdit>(window, QStringLiteral("Text1"))->setText(QStringLiteral("first"));
    Control<QLineEdit>(window, QStringLiteral("Text15"))->setText(QStringLiteral("fifteenth"));
    Control<QLineEdit>(window, QStringLiteral("Text25"))->setText(QStringLiteral("last"));
    Control<QLineEdit>(window, QStringLiteral("Text210"))->setText(otherScript);
    Click(window, control);
    QFile file(otherScript);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting on LF gives the 25 lines plus an empty piece after the last CR LF, hence 26, and
    // each line keeps its CR.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.at(0), QByteArray("first\r"));
    QCOMPARE(lines.at(14), QByteArray("fifteenth\r"));
    // Text14 was never set, so it is written as it opened, the blank line.
    QCOMPARE(lines.at(13), QByteArray("-- Emty --\r"));
    QCOMPARE(lines.at(24), QByteArray("last\r"));
    QVERIFY(!session.folder.scriptExists());
    QCOMPARE(session.messages.messages.last().text, kResult);
  }

  // Where the folder is missing nothing can be written, and the player is told
  // so instead of being told the script was copied.
  void reportsAWriteThatFails_data() { AddFiveControls(); }
  void reportsAWriteThatFails() {
    QFETCH(QString, form);
    QFETCH(QString, control);
    QFETCH(QString, notice);
    ShellSession session;
    // Without BaseEF the save meets error 76, Path not found.
    session.folder.removeBaseEf();
    FormWindow* window = session.open(form);
    Click(window, control);
    QCOMPARE(session.messages.messages.size(), 2);
    QCOMPARE(session.messages.messages.first(), (MessageRecorder::Message{kTitle, notice}));
    const MessageRecorder::Message report = session.messages.messages.last();
    QCOMPARE(report.title, kTitle);
    // Only the error number and the default path are checked, not the rest of the wording.
    QVERIFY2(report.text.contains(QStringLiteral("76")), qPrintable(report.text));
    QVERIFY2(report.text.contains(kDefaultPath), qPrintable(report.text));
    QVERIFY(!report.text.contains(kResult));
    QVERIFY(!session.folder.scriptExists());
    QCOMPARE(session.currentForm(), form);
  }
};

QTEST_MAIN(BlankScriptActionTest)
#include "tst_blank_script_action.moc"
