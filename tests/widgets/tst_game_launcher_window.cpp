/*
 * Checks the game launcher form opened through a ShellSession: its design values, that a double
 * click on either icon runs the matching executable through wine, the message shown when nothing
 * can start, that other clicks start nothing, and the way back to the main menu. FakeWine puts a
 * recording script named wine at the front of PATH. A test learns whether and how wine ran only
 * from the record file that script leaves. Each test function builds its own session and FakeWine,
 * so PATH returns to its earlier value when the function's scope ends, even after a failed check.
 */
#include "shell_harness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A wine first in PATH that writes down the folder it runs in and the
// arguments it was given, one a line.
class FakeWine {
 public:
  // PATH is saved before the fake folder is prepended, so the destructor can put back exactly the
  // value found here.
  FakeWine() : previousPath_(qgetenv("PATH")) {
    const QString script = bin_.filePath(QStringLiteral("wine"));
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly)) {
      qFatal("Cannot write the fake wine");
    }
    // The script prints its resolved working folder, then each argument, one per line, into a
    // .part file and only then renames it. wasStarted looks for the final name, so it never sees a
    // half-written record. pwd -P resolves symbolic links, which is why the test compares against
    // canonicalPath.
    file.write("#!/bin/sh\nprintf '%s\\n' \"$(pwd -P)\" \"$@\" > \"" +
               QFile::encodeName(recordPath()) + ".part\"\nmv \"" +
               QFile::encodeName(recordPath()) + ".part\" \"" + QFile::encodeName(recordPath()) +
               "\"\n");
    file.close();
    // Without the owner execute bit the shell's PATH lookup would skip the script.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The Unix ':' separator puts this folder ahead of the rest, so this wine is found before any
    // real one further along PATH.
    qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + previousPath_);
  }
  // Runs on every exit from the test scope, including the early return of a failed QCOMPARE.
  ~FakeWine() { qputenv("PATH", previousPath_); }
  FakeWine(const FakeWine&) = delete;
  FakeWine& operator=(const FakeWine&) = delete;

  QString recordPath() const { return record_.filePath(QStringLiteral("wine.txt")); }
  bool wasStarted() const { return QFile::exists(recordPath()); }
  // The working folder, then the arguments.
  QStringList record() const {
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly)) {
      return {};
    }
    // SkipEmptyParts drops the empty piece after the final newline; it would also drop an empty
    // argument. A record naming one argument therefore gives exactly two entries.
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

 private:
  // Both folders and their contents are removed when the object is destroyed, since QTemporaryDir
  // removes its folder by default.
  QTemporaryDir bin_;
  QTemporaryDir record_;
  QByteArray previousPath_;
};

// The file is left empty and is closed when the QFile goes out of scope.
void PutExecutable(const GameFolder& folder, const QString& name) {
  QFile file(QDir(folder.gamePath()).filePath(name));
  if (!file.open(QIODevice::WriteOnly)) {
    qFatal("Cannot write the game executable");
  }
}

void DoubleClick(const QWidget* window, const QString& name) {
  QWidget* control = Control(window, name);
  // The press lands at the centre of the control's own rectangle, in its local coordinates.
  QTest::mouseDClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

}  // namespace

class GameLauncherWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  // Keeps the application from quitting when a test closes its last visible window.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void windowAsDesigned() {
    ShellSession session;
    FormWindow* launcher = session.open(FormName::kGameLauncher);
    QCOMPARE(launcher->objectName(), QStringLiteral("Form8"));
    QCOMPARE(launcher->windowTitle(), QStringLiteral("Start Star Trek Elite Force"));
    // Scaling the pixel size by 15 compares it with twip values: 4395 and 1800 twips are 293 by
    // 120 pixels at 15 twips a pixel.
    QCOMPARE(launcher->size() * 15, QSize(4395, 1800));
    // Differing minimum and maximum sizes mean the window can be resized.
    QVERIFY(launcher->minimumSize() != launcher->maximumSize());
  }

  void controlsAsDesigned_data() {
    AddDesignColumns();
    const QString none;
    const QString hint = QStringLiteral("Double Click On The Icon To Activate");
    // Each row's data tag is the control name that controlsAsDesigned reads back with
    // currentDataTag. Both text columns are empty for the icons.
    AddDesignRow("OLE1", none, none, Twips(120, 120, 495, 495), true);
    AddDesignRow("Label1", QStringLiteral("Start SP Mode"), QStringLiteral("Start SP Mode"),
                 Twips(720, 120, 1815, 255), true);
    AddDesignRow("Label2", hint, hint, Twips(720, 360, 3615, 255), true);
    AddDesignRow("OLE2", none, none, Twips(120, 720, 495, 495), true);
    AddDesignRow("Label3", QStringLiteral("Start HM Mode"), QStringLiteral("Start HM Mode"),
                 Twips(720, 720, 1815, 255), true);
    AddDesignRow("Label4", hint, hint, Twips(720, 960, 3615, 255), true);
    // The trailing blank in this caption is part of the expected text.
    AddDesignRow("Label27", QStringLiteral("Back To Main "),
                 QStringLiteral("Go back to main screen"), Twips(120, 1440, 2295, 255), true);
  }
  void controlsAsDesigned() {
    ShellSession session;
    VerifyDesignRow(session.open(FormName::kGameLauncher),
                    QString::fromUtf8(QTest::currentDataTag()));
  }

  // The upper icon starts the single player game, the lower one Holomatch:
  // through wine, from the game folder, without a shell, without waiting.
  void doubleClickStartsTheGame_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("executable");
    QTest::addRow("OLE1") << QStringLiteral("OLE1") << QStringLiteral("stvoy.exe");
    QTest::addRow("OLE2") << QStringLiteral("OLE2") << QStringLiteral("stvoyHM.exe");
  }
  // Both executables are present, so the record shows which one each icon chose rather than merely
  // that wine ran.
  void doubleClickStartsTheGame() {
    QFETCH(QString, icon);
    QFETCH(QString, executable);
    ShellSession session;
    FakeWine wine;
    PutExecutable(session.folder, QStringLiteral("stvoy.exe"));
    PutExecutable(session.folder, QStringLiteral("stvoyHM.exe"));
    FormWindow* launcher = session.open(FormName::kGameLauncher);
    DoubleClick(launcher, icon);
    // QTRY_VERIFY polls while processing events, because the game is started without the launcher
    // waiting for it.
    QTRY_VERIFY(wine.wasStarted());
    // Canonical, so it matches the symlink-free folder the script records with pwd -P.
    const QString gameFolder = QDir(session.folder.gamePath()).canonicalPath();
    // Wine receives one argument, the absolute path of the executable, and runs in the game
    // folder. For OLE2, for example, the record is the folder, then the folder followed by
    // /stvoyHM.exe.
    const QStringList expected = {gameFolder, gameFolder + u'/' + executable};
    QCOMPARE(wine.record(), expected);
    // A successful start shows no message and leaves the launcher as the current window.
    QVERIFY(session.messages.messages.isEmpty());
    QCOMPARE(session.navigator.currentWindow(), launcher);
  }

  // A double click that starts nothing says why.
  void reportsAGameThatCannotStart_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("executableThere");
    QTest::addColumn<bool>("wineThere");
    QTest::addColumn<QString>("message");
    // executableThere only ever places stvoy.exe; in the two missing rows the game folder holds no
    // executable at all.
    QTest::addRow("stvoy.exe missing") << QStringLiteral("OLE1") << false << true
                                       << QStringLiteral("stvoy.exe could not be started: ");
    QTest::addRow("stvoyHM.exe missing") << QStringLiteral("OLE2") << false << true
                                         << QStringLiteral("stvoyHM.exe could not be started: ");
    QTest::addRow("no wine") << QStringLiteral("OLE1") << true << false
                             << QStringLiteral("stvoy.exe could not be started: ");
  }
  void reportsAGameThatCannotStart() {
    QFETCH(QString, icon);
    QFETCH(bool, executableThere);
    QFETCH(bool, wineThere);
    QFETCH(QString, message);
    ShellSession session;
    FakeWine wine;
    // For the no wine row PATH becomes just this empty folder, so neither the fake nor any
    // installed wine can be found. The FakeWine is still created so the check below can show that
    // it never ran.
    QTemporaryDir emptyBin;
    // This is the PATH with the fake folder already prepended. It is put back right after the
    // click, before any check can return early, and FakeWine's destructor later restores the value
    // from before that.
    const QByteArray path = qgetenv("PATH");
    if (!wineThere) {
      qputenv("PATH", QFile::encodeName(emptyBin.path()));
    }
    if (executableThere) {
      PutExecutable(session.folder, QStringLiteral("stvoy.exe"));
    }
    FormWindow* launcher = session.open(FormName::kGameLauncher);
    DoubleClick(launcher, icon);
    qputenv("PATH", path);
    QCOMPARE(session.messages.messages.size(), 1);
    QCOMPARE(session.messages.messages.first().title, QStringLiteral("Elite Force Zorvandel 1.0"));
    const QString text = session.messages.messages.first().text;
    // Only the prefix is fixed; the reason after it must be non-empty, but its wording is not
    // checked.
    QVERIFY2(text.startsWith(message) && text.size() > message.size(), qPrintable(text));
    // Gives a wrongly started wine time to write its record before its absence is taken as proof.
    QTest::qWait(100);
    QVERIFY(!wine.wasStarted());
    QCOMPARE(session.navigator.currentWindow(), launcher);
  }

  // Only the icons start the game, and only on a double click.
  void otherClicksStartNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("doubleClick");
    QTest::addRow("OLE1 single click") << QStringLiteral("OLE1") << false;
    QTest::addRow("OLE2 single click") << QStringLiteral("OLE2") << false;
    // Labels get both a single-click and a double-click row; the icons get only the single click,
    // since a double click on them starts the game.
    for (const char* label : {"Label1", "Label2", "Label3", "Label4"}) {
      QTest::addRow("%s click", label) << QString::fromUtf8(label) << false;
      QTest::addRow("%s double click", label) << QString::fromUtf8(label) << true;
    }
  }
  void otherClicksStartNothing() {
    QFETCH(QString, control);
    QFETCH(bool, doubleClick);
    ShellSession session;
    FakeWine wine;
    PutExecutable(session.folder, QStringLiteral("stvoy.exe"));
    PutExecutable(session.folder, QStringLiteral("stvoyHM.exe"));
    FormWindow* launcher = session.open(FormName::kGameLauncher);
    if (doubleClick) {
      DoubleClick(launcher, control);
    } else {
      Click(launcher, control);
    }
    QTest::qWait(200);
    QVERIFY(!wine.wasStarted());
    QVERIFY(session.messages.messages.isEmpty());
    QCOMPARE(session.navigator.currentWindow(), launcher);
  }

  // "Back To Main " and the title bar close the launcher; a started game
  // runs on by itself.
  void backToTheMainMenu_data() {
    QTest::addColumn<bool>("fromTitleBar");
    QTest::addRow("Back To Main") << false;
    QTest::addRow("title bar") << true;
  }
  void backToTheMainMenu() {
    QFETCH(bool, fromTitleBar);
    ShellSession session;
    // QPointer turns null when the window is destroyed, which the last check relies on.
    QPointer<FormWindow> launcher = session.open(FormName::kGameLauncher);
    if (fromTitleBar) {
      // close() takes the same path as the title bar's close button.
      launcher->close();
    } else {
      Click(launcher, QStringLiteral("Label27"));
    }
    QCOMPARE(session.currentForm(), FormName::kMainMenu);
    QVERIFY(session.navigator.currentWindow()->isVisible());
    QVERIFY(!session.isLoaded(FormName::kGameLauncher));
    // No events are processed between the click and this check, so the launcher must already be
    // destroyed when close or the click returns.
    QVERIFY(launcher.isNull());
  }
};

QTEST_MAIN(GameLauncherWindowTest)
#include "tst_game_launcher_window.moc"
