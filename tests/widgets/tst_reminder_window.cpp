/*
 * Drives the three reminder windows Form5, Form6 and Form7 through a ShellSession and checks them
 * against their design. One test compares each window's title and size, and another walks every
 * control through the shared design-row check. The rest follow the ways out of a reminder: Next,
 * Back To Main and closing from the title bar. Each test opens its own session, so no window state
 * carries from one row to the next, and the last test proves that a reminder left and reopened is
 * built afresh.
 */
#include "shell_harness.h"

#include <QApplication>
#include <QTest>

namespace {

// The reminder text, piece by piece.
QString ReminderText() {
  // Starts with 22 spaces; the quoted file and button names are joined in so the whole caption
  // matches Label2 exactly.
  return QString(22, u' ') + QStringLiteral("Make sure that ") +
         QStringLiteral("\"autoexec.cfg\"") +
         QStringLiteral(
             " is placed into your BaseEF folder if you don't have this file press "
             "option below to ") +
         QStringLiteral("\"Generate a blank script\"") +
         QStringLiteral("  to create a blank autoexec.cfg file");
}

const QString kForms[] = {QStringLiteral("Form5"), QStringLiteral("Form6"),
                          QStringLiteral("Form7")};

}  // namespace

class ReminderWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  // Closing a reminder or the menu in one test must not end the application before the next test
  // runs.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void windowAsDesigned_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addRow("Form5") << QStringLiteral("Form5") << QSize(4800, 2640);
    QTest::addRow("Form6") << QStringLiteral("Form6") << QSize(4800, 2625);
    QTest::addRow("Form7") << QStringLiteral("Form7") << QSize(4800, 2640);
  }
  void windowAsDesigned() {
    QFETCH(QString, form);
    QFETCH(QSize, clientTwips);
    ShellSession session;
    FormWindow* reminder = session.open(form);
    QCOMPARE(reminder->objectName(), form);
    QCOMPARE(reminder->windowTitle(), QStringLiteral("Important!"));
    // Sizes are compared in twips at 15 per pixel: 4800 by 2640 twips is a 320 by 176 pixel
    // window, and Form6's 2625 gives 175 pixels.
    QCOMPARE(reminder->size() * 15, clientTwips);
    // Differing minimum and maximum sizes mean the window is not fixed in size.
    QVERIFY(reminder->minimumSize() != reminder->maximumSize());
  }

  // Every reminder shows the same controls; only Form6's link back lacks the
  // trailing blank.
  void controlsAsDesigned_data() {
    QTest::addColumn<QString>("form");
    AddDesignColumns();
    const QString none;
    // Each form adds six labels, Text210 and 25 line fields, which makes 32 rows per form and 96
    // rows in all.
    for (const QString& form : kForms) {
      const auto row = [&form](const char* name, const QString& caption, const QString& toolTip,
                               QRect twips, bool seen) {
        // The tag is "<form> <control>", which keeps the rows of the three forms apart and lets
        // the test recover the control name.
        const QByteArray tag = form.toUtf8() + ' ' + name;
        QTest::newRow(tag.constData()) << form << caption << toolTip << twips << seen;
      };
      row("Label1", QStringLiteral("Important!"), none, Twips(120, 120, 1215, 375), true);
      row("Label2", ReminderText(), none, Twips(120, 120, 4695, 975), true);
      row("Label3",
          QStringLiteral("Path : C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF"),
          none, Twips(120, 1200, 4455, 615), true);
      row("Label20", QStringLiteral("Generate A Blank Script"),
          QStringLiteral("Generate A Blank Script"), Twips(120, 1920, 2775, 255), true);
      row("Label27",
          form == QStringLiteral("Form6") ? QStringLiteral("Back To Main")
                                          : QStringLiteral("Back To Main "),
          QStringLiteral("Go back to main screen"), Twips(120, 2280, 2295, 255), true);
      row("Label4", QStringLiteral("Next"), QStringLiteral("Next"), Twips(4080, 2280, 615, 255),
          true);
      // Text210 and the line fields are marked not seen; Text210 starts at 6000 twips, past the
      // 4800-twip client width.
      row("Text210", kDefaultPath, none, Twips(6000, 0, 855, 285), false);
      for (int line = 1; line <= 25; ++line) {
        const QByteArray name = "Text" + QByteArray::number(line);
        row(name.constData(), kEmptyLine, none, LineFieldTwips(line, 5160, 6000), false);
      }
    }
  }
  void controlsAsDesigned() {
    QFETCH(QString, form);
    ShellSession session;
    FormWindow* reminder = session.open(form);
    // The tag is "<form> <control>"; the check finds the control by its name.
    const QString control = QString::fromUtf8(QTest::currentDataTag()).section(u' ', 1);
    VerifyDesignRow(reminder, control);
  }

  // The flow out of each reminder. It is closed before the next window shows,
  // and leaving it never touches the script.
  void leavesForItsTargets_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("target");
    const QString next = QStringLiteral("Label4");
    const QString back = QStringLiteral("Label27");
    const QString titleBar = QStringLiteral("title bar");
    QTest::addRow("Form5 Next") << QStringLiteral("Form5") << next << QStringLiteral("Form2");
    QTest::addRow("Form7 Next") << QStringLiteral("Form7") << next << QStringLiteral("Form4");
    QTest::addRow("Form6 Next") << QStringLiteral("Form6") << next << QStringLiteral("Form3");
    // Back To Main and the title bar both lead to Form1 from every reminder; only Next goes to a
    // different form for each reminder.
    for (const QString& form : kForms) {
      const QByteArray tag = form.toUtf8();
      QTest::addRow("%s Back To Main", tag.constData()) << form << back << QStringLiteral("Form1");
      QTest::addRow("%s title bar", tag.constData()) << form << titleBar << QStringLiteral("Form1");
    }
  }
  void leavesForItsTargets() {
    QFETCH(QString, form);
    QFETCH(QString, way);
    QFETCH(QString, target);
    ShellSession session;
    // A known script is written first and read back at the end, so any write on the way out would
    // show as a difference.
    const QByteArray script = "bind f +attack\r\n";
    session.folder.writeScript(script);
    // QPointer becomes null once the window is deleted, which is how the test sees that the
    // reminder was destroyed and not just hidden.
    QPointer<FormWindow> reminder = session.open(form);
    if (way == QStringLiteral("title bar")) {
      // Closing goes through the same path as the title bar's close button.
      reminder->close();
    } else {
      Click(reminder, way);
    }
    QCOMPARE(session.currentForm(), target);
    QVERIFY(session.navigator.currentWindow()->isVisible());
    // The session must also stop counting the form as loaded, not only hide it.
    QVERIFY(!session.isLoaded(form));
    QVERIFY(reminder.isNull());
    QCOMPARE(session.folder.readScript(), script);
  }

  // A reminder is closed whenever it is left, so each showing starts as designed.
  void reopensInItsDesignState_data() {
    QTest::addColumn<QString>("form");
    for (const QString& form : kForms) {
      QTest::newRow(form.toUtf8().constData()) << form;
    }
  }
  void reopensInItsDesignState() {
    QFETCH(QString, form);
    ShellSession session;
    FormWindow* reminder = session.open(form);
    // Both fields are changed away from their design values before leaving through Back To Main.
    Control<QLineEdit>(reminder, QStringLiteral("Text3"))->setText(QStringLiteral("bind x kill"));
    Control<QLineEdit>(reminder, QStringLiteral("Text210"))->setText(QStringLiteral("/tmp/x.cfg"));
    Click(reminder, QStringLiteral("Label27"));
    // A new pointer is taken because the first window was destroyed when it was left.
    reminder = session.open(form);
    QCOMPARE(Control<QLineEdit>(reminder, QStringLiteral("Text3"))->text(), kEmptyLine);
    QCOMPARE(Control<QLineEdit>(reminder, QStringLiteral("Text210"))->text(), kDefaultPath);
  }
};

QTEST_MAIN(ReminderWindowTest)
#include "tst_reminder_window.moc"
