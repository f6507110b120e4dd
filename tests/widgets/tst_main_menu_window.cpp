/*
 * Drives the main menu form through a ShellSession and checks it against its designed layout and
 * its behavior. Each test builds a fresh session and takes the navigator's current window as the
 * menu. It then acts on the menu by mouse clicks, key presses, close() or raw mouse events.
 * Results are read back from the navigator's current form name, the visibility of windows and the
 * messages the session recorded. Focus and key tests first wait for the window to become active,
 * because key clicks are delivered to whichever widget holds the focus.
 */
#include "shell_harness.h"
#include "ui/credits.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

class MainMenuWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  // Keeps the application alive when a test hides or closes its last visible window, as several
  // tests below do; without it, hiding the menu could end the run between tests.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void windowAsDesigned() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    QCOMPARE(menu->objectName(), QStringLiteral("Form1"));
    QCOMPARE(menu->windowTitle(), QStringLiteral("Elite Force Zorvandel 1.0"));
    // The client size is checked in pixels. Equal minimum and maximum sizes mean the window cannot
    // be resized.
    QCOMPARE(menu->size(), QSize(250, 300));
    QCOMPARE(menu->minimumSize(), menu->maximumSize());
    QVERIFY(menu->isVisible());
  }

  // One row per control, each carrying its caption, tool tip, design rectangle in twips and a
  // final flag. The link rows pass true for the flag and the buttons and fields built by the
  // outside helper pass false.
  void controlsAsDesigned_data() {
    AddDesignColumns();
    // An empty string stands for a control that has no caption or no tool tip.
    const QString none;
    const QString title = QStringLiteral("Star Trek Elite Force Zorvandel 1.0");
    AddDesignRow("Label9", title, title, Twips(240, 120, 3375, 255), true);
    AddDesignRow("Label1", QString::fromUtf8(Credits::kCreditLine), none,
                 Twips(240, 480, 2655, 495), true);
    AddDesignRow("Image1", none, none, Twips(3000, 480, 480, 480), true);
    // Each link label repeats its caption as its tool tip, except where the design spells the two
    // differently, as Label3 does.
    const auto link = [](const char* name, const char* caption, const char* toolTip, QRect twips) {
      AddDesignRow(name, QString::fromUtf8(caption), QString::fromUtf8(toolTip), twips, true);
    };
    link("Label16", "Blank Script Generator", "Blank Script Generator",
         Twips(240, 1200, 2655, 255));
    link("Label2", "Step 1 Key Bind Functions", "Step 1 Key Bind Functions",
         Twips(240, 1680, 3135, 255));
    link("Label3", "Step 2 Other Features", "Step 2 Other Feautures", Twips(240, 2040, 2775, 255));
    link("Label4", "Step 3 View All Lines", "Step 3 View All Lines", Twips(240, 2400, 2775, 255));
    link("Label7", "Launch Holomatch", "Launch Holomatch", Twips(240, 2880, 2415, 255));
    link("Label8", "Launch Single Player", "Launch Single Player", Twips(240, 3240, 2655, 375));
    link("Label5", "Minimize To Icontray", "Minimize To Icontray", Twips(240, 3720, 2775, 375));
    link("Label6", "Exit Program", "Exit Program", Twips(240, 4080, 2775, 375));

    // The outside buttons carry no tool tip, and their captions hold the & access-key markers that
    // the Alt-key tests below rely on.
    const auto outside = [](const char* name, const char* caption, QRect twips) {
      AddDesignRow(name, QString::fromUtf8(caption), QString(), twips, false);
    };
    outside("Command3", "&Exit program", Twips(3840, 3360, 3015, 375));
    outside("cmdAdd", "&Minimize To Icontray", Twips(3840, 2880, 3015, 375));
    outside("Command1", "&Key Bind Functions", Twips(3840, 1440, 3015, 375));
    outside("Command2", "&View All Lines", Twips(3840, 2400, 3015, 375));
    outside("Command4", "&Other Feautures ", Twips(3840, 1920, 3015, 375));
    outside("Command5", "&Blank Script Generator", Twips(3840, 960, 3015, 375));
    AddDesignRow("Text210", kDefaultPath, none, Twips(7800, 0, 855, 285), false);
    // Adds 25 line fields, Text1 to Text25, each starting with kEmptyLine. LineFieldTwips derives
    // each rectangle from the line number and the two x positions 6960 and 7800.
    for (int line = 1; line <= 25; ++line) {
      const QByteArray name = "Text" + QByteArray::number(line);
      AddDesignRow(name.constData(), kEmptyLine, none, LineFieldTwips(line, 6960, 7800), false);
    }
  }
  void controlsAsDesigned() {
    ShellSession session;
    // Each data row gets its own session, so a failing row cannot disturb the menu seen by the
    // next one.
    VerifyDesignRow(session.navigator.currentWindow(), QString::fromUtf8(QTest::currentDataTag()));
  }

  // The focus starts on "&Exit program" and follows the tab indices from there.
  void tabOrderFollowsTheTabIndices() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // The expected list holds 33 names: 6 before the line fields, 25 line fields, then Command5
    // and Command3 again. The final Command3 shows that the order wraps back to where it began.
    QStringList expected = {QStringLiteral("Command3"), QStringLiteral("cmdAdd"),
                            QStringLiteral("Command1"), QStringLiteral("Command2"),
                            QStringLiteral("Command4"), QStringLiteral("Text210")};
    for (int line = 1; line <= 25; ++line) {
      expected.append(QStringLiteral("Text%1").arg(line));
    }
    expected.append({QStringLiteral("Command5"), QStringLiteral("Command3")});
    QStringList order;
    // Records the focused widget before each Tab, so the first entry is the starting focus and
    // each later entry is where one Tab led.
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QWidget* focused = menu->focusWidget();
      order.append(focused == nullptr ? QString() : focused->objectName());
      // If nothing has the focus, an empty name is recorded and the Tab goes to the menu itself,
      // so the comparison fails with a readable list rather than a null dereference.
      QTest::keyClick(focused == nullptr ? static_cast<QWidget*>(menu) : focused, Qt::Key_Tab);
    }
    QCOMPARE(order, expected);
  }

  // The unseen "&Exit program" button holds the focus at start: any key that
  // presses it ends the program at once, as does its access key.
  void keysAtStartEndTheProgram_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::addRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier);
    QTest::addRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::addRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier);
  }
  void keysAtStartEndTheProgram() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // This precondition matters: if the focus started elsewhere, Space, Enter and Return would
    // press a different control.
    QCOMPARE(menu->focusWidget()->objectName(), QStringLiteral("Command3"));
    // ExitStatusAfter runs the key click and returns the exit status it observed. Zero is expected
    // for every row.
    const int status = ExitStatusAfter([menu, key, modifiers] {
      QTest::keyClick(menu->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(status, 0);
    QVERIFY(!menu->isVisible());
    // Leaving this way records no message, so no confirmation is asked.
    QVERIFY(session.messages.messages.isEmpty());
  }

  // Each way out of the main menu, by mouse on the label, by the unseen button
  // and by its access key. The main menu is hidden and stays loaded.
  void leavesForItsTargets_data() {
    // A click row names its control and has accessKey 0. An access-key row has an empty control
    // name and a key code, which selects the branch below.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("accessKey");
    QTest::addColumn<QString>("target");
    const QString step1 = QStringLiteral("Form5");
    const QString step2 = QStringLiteral("Form7");
    const QString step3 = QStringLiteral("Form6");
    QTest::addRow("Label2") << QStringLiteral("Label2") << 0 << step1;
    QTest::addRow("Command1") << QStringLiteral("Command1") << 0 << step1;
    QTest::addRow("Alt+K") << QString() << int(Qt::Key_K) << step1;
    QTest::addRow("Label3") << QStringLiteral("Label3") << 0 << step2;
    QTest::addRow("Command4") << QStringLiteral("Command4") << 0 << step2;
    QTest::addRow("Alt+O") << QString() << int(Qt::Key_O) << step2;
    QTest::addRow("Label4") << QStringLiteral("Label4") << 0 << step3;
    QTest::addRow("Command2") << QStringLiteral("Command2") << 0 << step3;
    QTest::addRow("Alt+V") << QString() << int(Qt::Key_V) << step3;
    QTest::addRow("Label7") << QStringLiteral("Label7") << 0 << QStringLiteral("Form8");
    QTest::addRow("Label8") << QStringLiteral("Label8") << 0 << QStringLiteral("Form8");
    QTest::addRow("Label6") << QStringLiteral("Label6") << 0 << QStringLiteral("Form9");
  }
  void leavesForItsTargets() {
    QFETCH(QString, control);
    QFETCH(int, accessKey);
    QFETCH(QString, target);
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    if (accessKey != 0) {
      // Only the key path waits for activation, because Alt keys go through the active window,
      // while Click acts on the named control directly.
      QVERIFY(QTest::qWaitForWindowActive(menu));
      QTest::keyClick(menu, Qt::Key(accessKey), Qt::AltModifier);
    } else {
      Click(menu, control);
    }
    // QTRY_COMPARE polls, since the switch to the target form may happen after the click returns.
    QTRY_COMPARE(session.currentForm(), target);
    QVERIFY(session.navigator.currentWindow()->isVisible());
    QVERIFY(!menu->isVisible());
    // The navigator still returns the same pointer for the main menu, which proves the menu was
    // hidden and not destroyed.
    QCOMPARE(session.navigator.loadedWindow(FormName::kMainMenu), menu);
    QVERIFY(session.messages.messages.isEmpty());
  }

  // Alt+B runs the main menu button's generation, with its "blanco" notice.
  void altBWritesTheBlankScript() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QTest::keyClick(menu, Qt::Key_B, Qt::AltModifier);
    // Two messages are expected in order: first the notice starting with "A blanco ", then the
    // copy confirmation.
    QTRY_COMPARE(session.messages.messages.size(), 2);
    QVERIFY(session.messages.messages.first().text.startsWith(QStringLiteral("A blanco ")));
    QCOMPARE(session.messages.messages.last().text,
             QStringLiteral("The blank autoexec.cfg has been copied!"));
    QCOMPARE(session.folder.readScript().size(), 300);
    // The generation writes the script but does not leave the main menu.
    QCOMPARE(session.currentForm(), FormName::kMainMenu);
  }

  void creditOpensTheAboutMessage() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    Click(menu, QStringLiteral("Label1"));
    // Compared at once rather than polled, so the About message must be recorded while the click
    // is still being handled.
    QCOMPARE(session.messages.messages.size(), 1);
    const MessageRecorder::Message about = session.messages.messages.first();
    QCOMPARE(about.title, QStringLiteral("About"));
    // One line: the credit as the label shows it, then the author's address.
    QVERIFY(about.text.startsWith(Control<QLabel>(menu, QStringLiteral("Label1"))->text()));
    QVERIFY(!about.text.contains(u'\n'));
    QVERIFY(about.text.contains(QStringLiteral("E-Mail")));
    QVERIFY(about.text.endsWith(QStringLiteral("@quillmere.example")));
    // Each listed part must appear in the text; QVERIFY2 names the missing part when the check
    // fails.
    for (const char* part : {"Quillmere", "2003"}) {
      QVERIFY2(about.text.contains(QString::fromUtf8(part)), part);
    }
    QCOMPARE(session.currentForm(), FormName::kMainMenu);
  }

  // Closing the main menu from its title bar must not leave a running program
  // without a window: it asks through the exit window.
  void titleBarCloseOpensTheExitWindow() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    // close() goes through the same path as the title bar's close button.
    menu->close();
    // The exit window becomes current before close() returns. The menu is hidden but stays loaded.
    QCOMPARE(session.currentForm(), FormName::kExitWindow);
    QVERIFY(session.navigator.currentWindow()->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(session.navigator.loadedWindow(FormName::kMainMenu), menu);
  }

  // Mouse moves once carried the notification area's clicks; over the visible
  // window they are only mouse moves, whatever their place.
  void mouseMovesOverTheWindowDoNothing() {
    ShellSession session;
    FormWindow* menu = session.navigator.currentWindow();
    // The x positions run across the 250-pixel width and past it. sendEvent delivers each move
    // straight to the menu, whatever the real pointer position.
    for (int x : {0, 100, 249, 514, 517}) {
      QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), menu->mapToGlobal(QPointF(x, 10)),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &move);
    }
    QCOMPARE(session.currentForm(), FormName::kMainMenu);
    QVERIFY(menu->isVisible());
    QVERIFY(!menu->isMinimized());
    QVERIFY(session.messages.messages.isEmpty());
  }
};

// QTEST_MAIN creates the QApplication and runs every private slot, with each _data slot feeding
// the test of the same name.
QTEST_MAIN(MainMenuWindowTest)
#include "tst_main_menu_window.moc"
