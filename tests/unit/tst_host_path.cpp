/*
 * Tests HostPathFor, which turns a Windows path typed into the script field into a host path
 * inside a Wine prefix, and how that prefix is found. Each wineMapping row builds folders, empty
 * files and symbolic links in a temporary directory set as WINEPREFIX, then compares the mapped
 * path with the expected one. The rows cover drive letters, separators and letter case; they
 * expect an exact spelling to win over another case, a dosdevices link to win over drive_c, and
 * Program Files (x86) to be used only when it alone holds the game folder. ScopedEnvironment
 * restores each changed variable when a test ends, so cases do not leak into one another.
 */
#include "platform/host_path.h"
#include "script/script_document.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The game's folder below Program Files, as the rows create it and expect it to be found.
const QString kGame = QStringLiteral("Raven/Star Trek Voyager Elite Force/BaseEF");

// Sets an environment variable for the life of the object.
class ScopedEnvironment final {
 public:
  // Saves the old value and whether the variable was set at all before overwriting it, because an
  // unset variable and an empty one must be restored differently.
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), previous_(qgetenv(name)), hadPrevious_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (hadPrevious_) {
      qputenv(name_, previous_);
    } else {
      qunsetenv(name_);
    }
  }
  // Copying is deleted so that no two objects restore the same variable.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Not owned: the name must outlive the object, as the string literals passed here do.
  const char* name_;
  QByteArray previous_;
  bool hadPrevious_;
};

}  // namespace

class HostPathTest final : public QObject {
  Q_OBJECT

 private slots:
  // Skipping in initTestCase skips every test of the class on Windows, where no Wine prefix
  // applies.
  void initTestCase() {
#ifdef Q_OS_WIN
    QSKIP("These cases map drive paths into a Wine prefix");
#endif
  }

  // folders and links are made inside a fresh Wine prefix ("name>target" is a
  // symbolic link); hostPath is relative to the prefix unless it is absolute.
  void wineMapping_data() {
    QTest::addColumn<QString>("fieldText");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("hostPath");

    const QString program = QStringLiteral("drive_c/Program Files/") + kGame;
    const QString programX86 = QStringLiteral("drive_c/Program Files (x86)/") + kGame;
    const QString script = QStringLiteral("/autoexec.cfg");

    // The rows expect kDefaultScriptPath to land on autoexec.cfg in the game folder under
    // drive_c/Program Files.
    QTest::addRow("default path in drive_c")
        << kDefaultScriptPath << QStringList{program} << QStringList() << program + script;
    QTest::addRow("forward slashes")
        << QStringLiteral(
               "C:/Program Files/Raven/Star Trek Voyager Elite Force/BaseEF/autoexec.cfg")
        << QStringList{program} << QStringList() << program + script;
    QTest::addRow("lower-case drive letter and doubled separators")
        << QStringLiteral(
               "c:\\Program Files\\\\Raven\\Star Trek Voyager Elite Force\\BaseEF\\autoexec.cfg")
        << QStringList{program} << QStringList() << program + script;
    // The .cfg entry is made as an empty file, so the file name, too, is matched regardless of
    // case.
    QTest::addRow("components in another case")
        << QStringLiteral(
               "C:\\PROGRAM FILES\\raven\\star trek voyager elite force\\baseef\\AutoExec.CFG")
        << QStringList{QStringLiteral(
               "drive_c/Program Files/Raven/Star Trek Voyager Elite Force/BaseEF/autoexec.cfg")}
        << QStringList() << program + script;
    // With both GAMES and games on disk, the component spelled as typed wins.
    QTest::addRow("exact name before another case")
        << QStringLiteral("C:\\games\\x.cfg")
        << QStringList{QStringLiteral("drive_c/GAMES"), QStringLiteral("drive_c/games")}
        << QStringList() << QStringLiteral("drive_c/games/x.cfg");
    // Components not found on disk are kept as typed, in their typed case.
    QTest::addRow("missing components as written")
        << kDefaultScriptPath << QStringList{QStringLiteral("drive_c/program files")}
        << QStringList()
        << QStringLiteral(
               "drive_c/program files/Raven/Star Trek Voyager Elite Force/BaseEF/autoexec.cfg");
    // When a dosdevices/c: link exists, the path runs through the link rather than straight into
    // drive_c.
    QTest::addRow("dosdevices link for C:")
        << kDefaultScriptPath << QStringList{program, QStringLiteral("dosdevices")}
        << QStringList{QStringLiteral("dosdevices/c:>../drive_c")}
        << QStringLiteral("dosdevices/c:/Program Files/") + kGame + script;
    QTest::addRow("dosdevices without C: falls back to drive_c")
        << kDefaultScriptPath << QStringList{program, QStringLiteral("dosdevices")} << QStringList()
        << program + script;
    QTest::addRow("another drive")
        << QStringLiteral("D:\\Games\\autoexec.cfg")
        << QStringList{QStringLiteral("elsewhere/games"), QStringLiteral("dosdevices")}
        << QStringList{QStringLiteral("dosdevices/d:>../elsewhere")}
        << QStringLiteral("dosdevices/d:/games/autoexec.cfg");
    // A drive with no link still maps into dosdevices under its lower-case drive name.
    QTest::addRow("drive without a device")
        << QStringLiteral("E:\\autoexec.cfg") << QStringList{QStringLiteral("drive_c")}
        << QStringList() << QStringLiteral("dosdevices/e:/autoexec.cfg");

    QTest::addRow("Program Files (x86) where only it holds the game")
        << kDefaultScriptPath
        << QStringList{QStringLiteral("drive_c/Program Files/Common Files"), programX86}
        << QStringList() << programX86 + script;
    QTest::addRow("Program Files (x86) in another case")
        << QStringLiteral(
               "c:\\program files\\raven\\star trek voyager elite force\\baseef\\autoexec.cfg")
        << QStringList{programX86} << QStringList() << programX86 + QStringLiteral("/autoexec.cfg");
    QTest::addRow("Program Files where both hold the game")
        << kDefaultScriptPath << QStringList{program, programX86} << QStringList()
        << program + script;
    QTest::addRow("Program Files where neither holds the game")
        << kDefaultScriptPath << QStringList{QStringLiteral("drive_c/Program Files (x86)/Raven")}
        << QStringList() << program + script;

    // An absolute POSIX path comes back unchanged, whatever folders exist in the prefix.
    QTest::addRow("POSIX path unchanged")
        << QStringLiteral("/nowhere/Program Files/BaseEF/autoexec.cfg") << QStringList{programX86}
        << QStringList() << QStringLiteral("/nowhere/Program Files/BaseEF/autoexec.cfg");
  }
  void wineMapping() {
    QFETCH(QString, fieldText);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, links);
    QFETCH(QString, hostPath);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const ScopedEnvironment winePrefix("WINEPREFIX", QFile::encodeName(prefix.path()));
    for (const QString& folder : folders) {
      const QString path = prefix.filePath(folder);
      // Entries ending in .cfg become empty files, with their parent folders made first; all other
      // entries become folders.
      if (folder.endsWith(QStringLiteral(".cfg"))) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
      } else {
        QVERIFY(QDir().mkpath(path));
      }
    }
    for (const QString& link : links) {
      const QStringList parts = link.split(u'>');
      // QFile::link takes the target first; a relative target such as "../drive_c" is resolved
      // from the link's own folder.
      QVERIFY(QFile::link(parts.at(1), prefix.filePath(parts.at(0))));
    }

    // Absolute expectations are compared as written; relative ones are joined to the prefix.
    const QString expected =
        QDir::isAbsolutePath(hostPath) ? hostPath : prefix.path() + u'/' + hostPath;
    QCOMPARE(HostPathFor(fieldText), expected);
  }

  // Without WINEPREFIX, or with it empty, the prefix is ~/.wine.
  void defaultPrefix_data() {
    QTest::addColumn<bool>("setEmpty");
    QTest::addRow("unset") << false;
    QTest::addRow("empty") << true;
  }
  void defaultPrefix() {
    QFETCH(bool, setEmpty);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // HOME points at a fresh temporary folder, so the default ~/.wine resolves inside it.
    const ScopedEnvironment homeVariable("HOME", QFile::encodeName(home.path()));
    // Made with an empty value first, so its destructor restores WINEPREFIX afterwards; the unset
    // case then removes the variable and keeps that restore.
    const ScopedEnvironment winePrefix("WINEPREFIX", QByteArray());
    if (!setEmpty) {
      qunsetenv("WINEPREFIX");
    }
    // Only the game folder is made; the script file itself need not exist.
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".wine/drive_c/Program Files/") + kGame)));
    QCOMPARE(HostPathFor(kDefaultScriptPath), home.path() +
                                                  QStringLiteral("/.wine/drive_c/Program Files/") +
                                                  kGame + QStringLiteral("/autoexec.cfg"));
  }
};

QTEST_GUILESS_MAIN(HostPathTest)
#include "tst_host_path.moc"
