/*
 * Drives the exit window through a shell session and checks its designed layout, its links, its
 * hover colour and its Yes/No answers. Each test builds its own ShellSession, opens the window
 * through it and looks up controls by object name. Link tests construct a FakeLinkOpener before
 * clicking and compare the argument lists it records, while failures are read back from the
 * session's message recorder. Most clicks go through the harness's Click helper; one test clicks
 * through the window handle so that Qt's own hit testing picks the target. Tests that close
 * windows or end the program rely on initTestCase keeping the application alive.
 */
#include "shell_harness.h"
#include "support/fake_link_opener.h"
#include "ui/credits.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QUrl>

namespace {

// Reads the WindowText role, which a label draws its text with, so a test sees the colour the
// window set through the palette.
QColor TextColour(const QWidget* widget) {
  return widget->palette().color(QPalette::WindowText);
}

// Sends a buttonless move straight to the given widget with sendEvent, so no hit testing happens:
// the widget receives the event even where a child lies under the point, and the point stays in
// that widget's own coordinates.
void MoveMouse(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class ExitWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  // Keeps the closing of the exit window, or of every window once Yes is clicked, from quitting
  // the application, which would otherwise end the run before the checks that follow.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void windowAsDesigned() {
    ShellSession session;
    FormWindow* exit = session.open(FormName::kExitWindow);
    QCOMPARE(exit->objectName(), QStringLiteral("Form9"));
    QCOMPARE(exit->windowTitle(), QStringLiteral("Exit Program"));
    // The size is in pixels and the design is in twips at 15 per pixel, so the window must measure
    // exactly 238 by 277 pixels (3570/15 and 4155/15).
    QCOMPARE(exit->size() * 15, QSize(3570, 4155));
    // Differing minimum and maximum sizes mean the window can be resized, which the widening test
    // below depends on.
    QVERIFY(exit->minimumSize() != exit->maximumSize());
    // The main menu stays loaded but hidden while the exit window shows.
    QVERIFY(!session.navigator.loadedWindow(FormName::kMainMenu)->isVisible());
  }

  void controlsAsDesigned_data() {
    AddDesignColumns();
    // Wraps AddDesignRow so that the captions and tooltips, given as UTF-8 literals, become
    // QStrings.
    const auto row = [](const char* name, const char* caption, const char* toolTip, QRect twips,
                        bool seen) {
      AddDesignRow(name, QString::fromUtf8(caption), QString::fromUtf8(toolTip), twips, seen);
    };
    row("Label101", "Star Trek Elite Force Zorvandel 1.0", "Star Trek Elite Force Zorvandel 1.0",
        Twips(120, 120, 3375, 255), true);
    row("Label100", Credits::kCreditLine, "Hit letter to mail", Twips(120, 480, 2655, 495), true);
    row("Image100", "", "Mail Me", Twips(2880, 480, 480, 480), true);
    row("Line1", "", "", Twips(120, 1080, 3240, 15), true);
    row("Label201", "Links:", "Links", Twips(120, 1200, 3375, 255), true);
    row("Label200", Credits::kWebsiteName, Credits::kWebsiteToolTip, Twips(120, 1500, 3375, 255),
        true);
    row("Label202", "Some Of My Maps:",
        "Some of my maps i made.. the're not that special, but it was fun making them :-)",
        Twips(120, 1900, 3375, 255), true);
    row("Label2", Credits::kFirstMapName, "Download this map", Twips(120, 2200, 3375, 255), true);
    row("Label3", Credits::kSecondMapName, "Download this map", Twips(120, 2500, 3375, 255), true);
    row("Label4", "Are you sure you want to quit this program?", "Exit Yes/No?",
        Twips(120, 3000, 3375, 600), true);
    row("Label102", "Yes", "Yes", Twips(120, 3720, 615, 375), true);
    row("Label103", "No", "No", Twips(3050, 3720, 615, 375), true);
    // The last five rows are flagged false: Command2 and the two frames sit at 5000 and 8000
    // twips, past the 3570-twip width, and Command1 and Label1 are placed relative to Frame1 and
    // Frame2, which hold them.
    row("Command2", Credits::kSecondAuthorInvitation, "", Twips(5000, 0, 2130, 330), false);
    row("Frame1", "Button Based", "", Twips(5000, 0, 2400, 1080), false);
    row("Command1", "Mail The Author", "", Twips(165, 270, 2130, 330), false);
    row("Frame2", "Text Based", "", Twips(8000, 0, 1830, 1080), false);
    row("Label1", Credits::kSecondAuthorHandle, "", Twips(150, 405, 1545, 300), false);
  }
  void controlsAsDesigned() {
    ShellSession session;
    // Passes the current data tag so VerifyDesignRow can find this run's expected values.
    VerifyDesignRow(session.open(FormName::kExitWindow),
                    QString::fromUtf8(QTest::currentDataTag()));
  }

  void linksHaveTheirOwnPlacesAndColours() {
    ShellSession session;
    FormWindow* exit = session.open(FormName::kExitWindow);
    // Command1 and Label1 are children of their frames, so their design coordinates in the rows
    // above are relative to the frame.
    QCOMPARE(Control(exit, QStringLiteral("Command1"))->parentWidget()->objectName(),
             QStringLiteral("Frame1"));
    QWidget* handle = Control(exit, QStringLiteral("Label1"));
    QCOMPARE(handle->parentWidget()->objectName(), QStringLiteral("Frame2"));
    // At rest the handle shows an up-arrow cursor and white text, while both headings use the dark
    // blue 0x000040.
    QCOMPARE(handle->cursor().shape(), Qt::UpArrowCursor);
    QCOMPARE(TextColour(handle), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(TextColour(Control(exit, QStringLiteral("Label201"))), QColor(0x00, 0x00, 0x40));
    QCOMPARE(TextColour(Control(exit, QStringLiteral("Label202"))), QColor(0x00, 0x00, 0x40));
  }

  // The names and addresses are fictional: the credit names the group, not a
  // person, and every address lies under the reserved .example domain.
  void creditsAreOurOwn() {
    const QString credit = QString::fromUtf8(Credits::kCreditLine);
    QVERIFY(credit.contains(QStringLiteral("Quillmere")));
    QVERIFY(credit.contains(QStringLiteral("2003")));
    for (const char* address : {Credits::kWebsiteIndexAddress, Credits::kFirstMapAddress,
                                Credits::kSecondMapAddress, Credits::kSecondAuthorHomePage}) {
      // Web addresses are checked by their parsed host, so a path or query that mentions the
      // domain cannot pass. Mail addresses are not URLs and are checked by their plain ending
      // instead; QVERIFY2 names the failing address.
      QVERIFY2(QUrl(QString::fromUtf8(address)).host().endsWith(QStringLiteral(".example")),
               address);
    }
    for (const char* mail : {Credits::kAuthorMailAddress, Credits::kSecondAuthorMailAddress}) {
      QVERIFY2(QString::fromUtf8(mail).endsWith(QStringLiteral(".example")), mail);
    }
  }

  // Focus opens on the unseen "Mail The Author"; Enter mails the second author.
  void focusOpensOnMailTheAuthor() {
    ShellSession session;
    FakeLinkOpener opener;
    FormWindow* exit = session.open(FormName::kExitWindow);
    // Focus and key delivery need an active window, so the test waits for activation before it
    // reads focusWidget.
    QVERIFY(QTest::qWaitForWindowActive(exit));
    QCOMPARE(exit->focusWidget()->objectName(), QStringLiteral("Command1"));
    // Two Tabs come back to Command1, so only the two command buttons are in the tab chain and the
    // labels take no focus.
    QTest::keyClick(exit->focusWidget(), Qt::Key_Tab);
    QCOMPARE(exit->focusWidget()->objectName(), QStringLiteral("Command2"));
    QTest::keyClick(exit->focusWidget(), Qt::Key_Tab);
    QCOMPARE(exit->focusWidget()->objectName(), QStringLiteral("Command1"));
    // Enter on the focused but unseen button acts as a click; QTRY_COMPARE polls because the
    // opener may be called after the key event has returned.
    QTest::keyClick(exit->focusWidget(), Qt::Key_Enter);
    QTRY_COMPARE(opener.calls(),
                 QList<QByteArrayList>{{"mailto:Vantrel%20%3Cvantrel@vantrel.example%3E"}});
  }

  void links_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("address");
    // Label200 and Command2 open the same index address, so one value serves both rows.
    const QByteArray index = "https://www.effiles-depot.example/file.index";
    // Each address reaches the opener as a single argument, and the mailto rows already carry
    // percent-encoded blanks and angle brackets.
    QTest::addRow("Image100") << QStringLiteral("Image100")
                              << QByteArray(
                                     "mailto:zorvandel@quillmere.example%20%3C"
                                     "zorvandel@quillmere.example%3E");
    QTest::addRow("Label200") << QStringLiteral("Label200") << index;
    QTest::addRow("Command2") << QStringLiteral("Command2") << index;
    QTest::addRow("Label2") << QStringLiteral("Label2")
                            << QByteArray("https://www.effiles-depot.example/file.info?ID=1207");
    QTest::addRow("Label3") << QStringLiteral("Label3")
                            << QByteArray("https://www.effiles-depot.example/file.info?ID=1388");
    QTest::addRow("Command1") << QStringLiteral("Command1")
                              << QByteArray("mailto:Vantrel%20%3Cvantrel@vantrel.example%3E");
    QTest::addRow("Label1") << QStringLiteral("Label1")
                            << QByteArray("https://www.vantrel.example/");
  }
  // Each link hands its address, as its one argument, to the desktop's
  // opener; the window stays.
  void links() {
    QFETCH(QString, control);
    QFETCH(QByteArray, address);
    ShellSession session;
    FakeLinkOpener opener;
    FormWindow* exit = session.open(FormName::kExitWindow);
    Click(exit, control);
    QTRY_COMPARE(opener.calls(), QList<QByteArrayList>{{address}});
    // Long enough for the opener's end to have been seen.
    QTest::qWait(300);
    // A successful open reports nothing, and the navigator neither switches away from the exit
    // window nor hides it.
    QVERIFY(session.messages.messages.isEmpty());
    QCOMPARE(session.navigator.currentWindow(), exit);
    QVERIFY(exit->isVisible());
  }

  // An address nobody takes (no mail program, no browser) is reported, and
  // the window stays for the player's answer.
  void linkThatCannotOpen_data() { links_data(); }
  void linkThatCannotOpen() {
    QFETCH(QString, control);
    ShellSession session;
    // Exit status 3 is the case that the openerFailures rows name "no program for the address".
    FakeLinkOpener opener(3);
    FormWindow* exit = session.open(FormName::kExitWindow);
    Click(exit, control);
    const QList<MessageRecorder::Message> expected = {
        {QStringLiteral("Elite Force Zorvandel 1.0"), QStringLiteral("Error occured")}};
    QTRY_COMPARE(session.messages.messages, expected);
    // The opener was asked once, so a failure is not retried.
    QCOMPARE(opener.calls().size(), 1);
    QCOMPARE(session.navigator.currentWindow(), exit);
    QVERIFY(exit->isVisible());
  }

  // Whatever keeps the opener from handing the address on is reported once.
  void openerFailures_data() {
    // An empty optional is the row named "no opener"; the other rows give the opener's exit status
    // or the fake's killed marker.
    QTest::addColumn<std::optional<int>>("exitStatus");
    QTest::addRow("no opener") << std::optional<int>();
    QTest::addRow("no program for the address") << std::optional<int>(3);
    QTest::addRow("any other failure") << std::optional<int>(1);
    QTest::addRow("opener killed") << std::optional<int>(FakeLinkOpener::kKilled);
  }
  void openerFailures() {
    QFETCH(std::optional<int>, exitStatus);
    ShellSession session;
    FakeLinkOpener opener(exitStatus);
    FormWindow* exit = session.open(FormName::kExitWindow);
    Click(exit, QStringLiteral("Label200"));
    const QList<MessageRecorder::Message> expected = {
        {QStringLiteral("Elite Force Zorvandel 1.0"), QStringLiteral("Error occured")}};
    QTRY_COMPARE(session.messages.messages, expected);
    // Checking again after a wait shows the failure is reported once and not a second time later.
    QTest::qWait(300);
    QCOMPARE(session.messages.messages, expected);
    QVERIFY(exit->isVisible());
  }

  // The window answers while the opener runs; its failure comes when it ends.
  void windowAnswersWhileTheOpenerRuns() {
    ShellSession session;
    FakeLinkOpener opener(3, 1);
    FormWindow* exit = session.open(FormName::kExitWindow);
    Click(exit, QStringLiteral("Label200"));
    // The About click is handled at once, because its message is already recorded without waiting,
    // so the running opener did not block the window.
    Click(exit, QStringLiteral("Label202"));
    QCOMPARE(session.messages.messages.size(), 1);
    QCOMPARE(session.messages.messages.first().title, QStringLiteral("About"));
    // The opener's failure arrives later, within five seconds, as the second message after About.
    QTRY_COMPARE_WITH_TIMEOUT(session.messages.messages.size(), 2, 5000);
    const MessageRecorder::Message error = {QStringLiteral("Elite Force Zorvandel 1.0"),
                                            QStringLiteral("Error occured")};
    QCOMPARE(session.messages.messages.last(), error);
  }

  // "Visit Vantrel" lies on the "Button Based" frame; once the window is
  // widened to show it, a click on it opens its link.
  void visitButtonTakesClicksOverTheFrame() {
    ShellSession session;
    FakeLinkOpener opener;
    FormWindow* exit = session.open(FormName::kExitWindow);
    // 700 pixels is 10500 twips, which is wide enough to show Command2, ending at 5000 + 2130 =
    // 7130 twips.
    exit->resize(700, exit->height());
    QVERIFY(QTest::qWaitForWindowExposed(exit));
    const QPoint centre = Control(exit, QStringLiteral("Command2"))->geometry().center();
    // Clicking through the window handle lets Qt pick the widget under the point, so the click
    // reaches the link only if Command2, and not Frame1, lies on top there.
    QTest::mouseClick(exit->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_COMPARE(opener.calls(),
                 QList<QByteArrayList>{{"https://www.effiles-depot.example/file.index"}});
  }

  void mapsHeadingOpensTheAboutMessage() {
    ShellSession session;
    FormWindow* exit = session.open(FormName::kExitWindow);
    Click(exit, QStringLiteral("Label202"));
    // The About message is recorded by the time Click returns, with no waiting.
    QCOMPARE(session.messages.messages.size(), 1);
    const MessageRecorder::Message about = session.messages.messages.first();
    QCOMPARE(about.title, QStringLiteral("About"));
    // The note ends with a blank, which separates it from the credit line that follows.
    const QString note = QStringLiteral(
        "Some of my maps i made.. the're not that special, but it was fun making them :-) ");
    QVERIFY2(about.text.startsWith(note), qPrintable(about.text));
    const QString credit = about.text.mid(note.size());
    QVERIFY(credit.startsWith(QString::fromUtf8(Credits::kCreditLine)));
    QVERIFY(credit.contains(QStringLiteral("E-Mail")));
    QVERIFY(credit.endsWith(QStringLiteral("zorvandel@quillmere.example")));
    // The whole About text is a single line.
    QVERIFY(!about.text.contains(u'\n'));
  }

  // The handle lights up blue under the pointer and turns white again when the
  // pointer reaches the frame around it. A move over the handle that the
  // handle passes on to its frame keeps it blue.
  void handleLightsUpUnderThePointer() {
    ShellSession session;
    FormWindow* exit = session.open(FormName::kExitWindow);
    QWidget* handle = Control(exit, QStringLiteral("Label1"));
    QWidget* frame = Control(exit, QStringLiteral("Frame2"));
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor blue(0x00, 0x00, 0xFF);
    // A move onto the handle itself turns it blue.
    MoveMouse(handle, handle->rect().center());
    QCOMPARE(TextColour(handle), blue);
    // handle->geometry() is in Frame2's coordinates, so this point lies over the handle while the
    // event goes to the frame, and the frame must treat it as still over the handle.
    MoveMouse(frame, handle->geometry().center());
    QCOMPARE(TextColour(handle), blue);
    // A point 3 pixels inside the frame's lower-left corner is outside the handle, which lies
    // about 10 pixels in, so the handle turns white.
    MoveMouse(frame, QPoint(3, frame->height() - 3));
    QCOMPARE(TextColour(handle), white);
    // Even the handle's corner pixel counts as over it.
    MoveMouse(handle, QPoint(1, 1));
    QCOMPARE(TextColour(handle), blue);
  }

  // "No" and the title bar close the window; the next showing starts as designed.
  void noReturnsToTheMainMenu_data() {
    QTest::addColumn<bool>("fromTitleBar");
    QTest::addRow("No") << false;
    QTest::addRow("title bar") << true;
  }
  void noReturnsToTheMainMenu() {
    QFETCH(bool, fromTitleBar);
    ShellSession session;
    QPointer<FormWindow> exit = session.open(FormName::kExitWindow);
    QWidget* handle = Control(exit, QStringLiteral("Label1"));
    // Lights the handle before closing, so that the second opening shows whether that state was
    // carried over.
    MoveMouse(handle, handle->rect().center());
    if (fromTitleBar) {
      // close() takes the same path as the title bar's close button.
      exit->close();
    } else {
      Click(exit, QStringLiteral("Label103"));
    }
    QCOMPARE(session.currentForm(), FormName::kMainMenu);
    QVERIFY(session.navigator.currentWindow()->isVisible());
    // Closing unloads and deletes the window, so the QPointer drops to null and the next open
    // builds a fresh window whose handle starts white.
    QVERIFY(!session.isLoaded(FormName::kExitWindow));
    QVERIFY(exit.isNull());
    FormWindow* again = session.open(FormName::kExitWindow);
    QCOMPARE(TextColour(Control(again, QStringLiteral("Label1"))), QColor(0xFF, 0xFF, 0xFF));
    QVERIFY(session.messages.messages.isEmpty());
  }

  // "Yes" ends the program with exit status 0 without a question, whatever
  // the other windows hold.
  void yesEndsTheProgram() {
    ShellSession session;
    // Loads and switches through other windows first, so Yes must end the program with more than
    // the exit window loaded.
    session.navigator.switchWindow(FormName::kStep1Reminder);
    session.navigator.closeAndSwitchWindow(FormName::kKeyBindFunctions);
    session.navigator.switchWindow(FormName::kMainMenu);
    FormWindow* exit = session.open(FormName::kExitWindow);
    // Clears what opening those windows recorded, so only messages caused by Yes are checked.
    session.messages.messages.clear();
    // ExitStatusAfter runs the click and returns the status the program ended with.
    const int status = ExitStatusAfter([exit] { Click(exit, QStringLiteral("Label102")); });
    QCOMPARE(status, 0);
    QVERIFY(session.messages.messages.isEmpty());
    // After Yes no top-level widget may still be visible, and a failure names the window by its
    // object name.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
  }
};

// QTEST_MAIN creates the QApplication the widgets need and runs the private slots as tests.
QTEST_MAIN(ExitWindowTest)
#include "tst_exit_window.moc"
