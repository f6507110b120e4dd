#include "script/script_file.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <variant>

namespace {

const QString kScriptName = QStringLiteral("autoexec.cfg");

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

ScriptFileError LoadError(const QString& path) {
  const LoadOutcome outcome = LoadScript(path);
  if (const auto* error = std::get_if<ScriptFileError>(&outcome)) {
    return *error;
  }
  return {};
}

// What the helper printed in a child process: the error number of its
// operation (0 for success).
struct HelperRun {
  bool finished = false;        // ended normally and printed its number
  bool cannotDropUser = false;  // setpriv refused to run it as another user
  int number = -1;
  QByteArray errors;
};

HelperRun RunHelper(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  HelperRun run;
  if (!process.waitForFinished(30'000)) {
    run.errors = "the helper did not finish";
    return run;
  }
  run.errors = process.readAllStandardError();
  run.finished = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  run.cannotDropUser = process.exitStatus() == QProcess::NormalExit && process.exitCode() != 0 &&
                       run.errors.startsWith("setpriv:");
  bool isNumber = false;
  run.number = process.readAllStandardOutput().trimmed().toInt(&isNumber);
  run.finished = run.finished && isNumber;
  return run;
}

QFile::Permissions PermissionsOf(int mode) {
  QFile::Permissions permissions;
  const std::pair<int, QFile::Permission> bits[] = {
      {0400, QFile::ReadOwner}, {0200, QFile::WriteOwner}, {0100, QFile::ExeOwner},
      {0040, QFile::ReadGroup}, {0020, QFile::WriteGroup}, {0010, QFile::ExeGroup},
      {0004, QFile::ReadOther}, {0002, QFile::WriteOther}, {0001, QFile::ExeOther}};
  for (const auto& [bit, permission] : bits) {
    if (mode & bit) {
      permissions |= permission;
    }
  }
  return permissions;
}

// The columns of the load and save error tables. layout: what stands in the
// temporary folder; path is relative to it.
void AddErrorColumns() {
  QTest::addColumn<QString>("layout");
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("number");
  QTest::addColumn<QString>("text");
}

// A folder or file missing, or of the other kind, on the way to the script:
// loading and saving meet the same error there.
void AddMisplacedPathRows() {
  QTest::addRow("missing folder") << QString() << QStringLiteral("BaseEF/autoexec.cfg") << 76
                                  << QStringLiteral("Path not found");
  QTest::addRow("file where the folder should be")
      << QStringLiteral("file:BaseEF") << QStringLiteral("BaseEF/autoexec.cfg") << 76
      << QStringLiteral("Path not found");
  QTest::addRow("folder where the file should be")
      << QStringLiteral("folder:autoexec.cfg") << kScriptName << 75
      << QStringLiteral("Path/File access error");
}

const QByteArray kOldScript = QByteArray("bind a vstr speed1\r\n").repeated(25);

}  // namespace

class ScriptFileErrorsTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(folder_.isValid()); }
  void cleanup() {
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
  }

  void loadErrors_data() {
    AddErrorColumns();

    QTest::addRow("missing file") << QString() << kScriptName << 53
                                  << QStringLiteral("File not found");
    AddMisplacedPathRows();
    QTest::addRow("24 lines") << QStringLiteral("short:autoexec.cfg") << kScriptName << 62
                              << QStringLiteral("Input past end of file");
    QTest::addRow("NUL inside the name")
        << QStringLiteral("file:autoexec.cfg") << kScriptName + QChar(0) + QStringLiteral(".old")
        << 53 << QStringLiteral("File not found");
  }
  void loadErrors() {
    QFETCH(QString, layout);
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, text);
    makeLayout(layout);
    if (QTest::currentTestFailed()) {
      return;
    }
    const QStringList before = Entries(folder_.path());

    QCOMPARE(LoadError(folder_.filePath(path)), (ScriptFileError{number, text}));
    QCOMPARE(Entries(folder_.path()), before);
  }

  void emptyPath() {
    QCOMPARE(LoadError(QString()), (ScriptFileError{75, QStringLiteral("Path/File access error")}));
    QCOMPARE(SaveScript(QString(), BlankScriptDocument()),
             (ScriptFileError{75, QStringLiteral("Path/File access error")}));
  }

  // Reading the start of a process's own memory fails in the kernel with EIO.
  void loadThatCannotRead() {
    const QString memory = QStringLiteral("/proc/self/mem");
    if (!QFile::exists(memory)) {
      QSKIP("No /proc/self/mem to fail a read with an I/O error");
    }
    QCOMPARE(LoadError(memory), (ScriptFileError{57, QStringLiteral("Device I/O error")}));
  }

  void saveErrors_data() {
    AddErrorColumns();
    AddMisplacedPathRows();
    QTest::addRow("NUL inside the name")
        << QStringLiteral("file:autoexec.cfg") << kScriptName + QChar(0) + QStringLiteral(".old")
        << 75 << QStringLiteral("Path/File access error");
  }
  void saveErrors() {
    QFETCH(QString, layout);
    QFETCH(QString, path);
    QFETCH(int, number);
    QFETCH(QString, text);
    makeLayout(layout);
    if (QTest::currentTestFailed()) {
      return;
    }
    const QStringList before = Entries(folder_.path());

    QCOMPARE(SaveScript(folder_.filePath(path), BlankScriptDocument()),
             (ScriptFileError{number, text}));
    // Nothing was created, not even a temporary file, and nothing changed.
    QCOMPARE(Entries(folder_.path()), before);
    if (layout.startsWith(QStringLiteral("file:"))) {
      QCOMPARE(ReadAll(folder_.filePath(layout.section(u':', 1))), kOldScript);
    }
    if (QFileInfo(folder_.filePath(path)).isDir()) {
      QCOMPARE(Entries(folder_.filePath(path)), QStringList());
    }
  }

  // A file longer than the size limit of the process fails the way a full disk
  // does, and the old script stays as it was.
  void fullDisk() {
    const QString script = folder_.filePath(kScriptName);
    QVERIFY(WriteAll(script, kOldScript));
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty()) {
      QSKIP("No bash to limit the file size of a child process");
    }
    // 25 lines of 1000 bytes against a limit of 4 KiB; with SIGXFSZ ignored the
    // write fails with EFBIG instead of killing the process.
    const HelperRun run =
        RunHelper(bash, {QStringLiteral("-c"),
                         QStringLiteral("trap '' XFSZ; ulimit -f 4; exec \"$0\" save \"$1\" 1000"),
                         QStringLiteral(SCRIPT_FILE_HELPER), script});
    QVERIFY2(run.finished, run.errors.constData());
    QCOMPARE(run.number, 61);
    QCOMPARE(ReadAll(script), kOldScript);
    QCOMPARE(Entries(folder_.path()), QStringList{kScriptName});
  }

  // A save that cannot read the old file fails whole; reading the start of a
  // process's own memory fails in the kernel with EIO.
  void saveThatCannotReadTheOldFile() {
    const QString memory = QStringLiteral("/proc/self/mem");
    if (!QFile::exists(memory)) {
      QSKIP("No /proc/self/mem to fail a read with an I/O error");
    }
    QCOMPARE(SaveScript(memory, BlankScriptDocument()),
             (ScriptFileError{57, QStringLiteral("Device I/O error")}));
  }

  // As root every file can be written, so these run the helper as nobody. The
  // game folder and its script belong to root; `scriptMode` says what nobody
  // may do with the script, `folderWritable` whether nobody may make files
  // beside it. A save where only the file may be written writes it in place.
  void asAnotherUser_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QByteArray>("oldScript");  // empty: no script
    QTest::addColumn<int>("scriptMode");
    QTest::addColumn<bool>("throughLink");  // the path is a link, in a writable folder, to it
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("newScript");  // empty: no script

    const QByteArray saved = QByteArray("xxxxxxxxxx\r\n").repeated(25);
    const QByteArray blank = QByteArray("-- Emty --\r\n").repeated(25);
    const QByteArray rest = "seta old_line 26\r\nseta old_line 27";
    QTest::addRow("load of an unreadable file")
        << QStringLiteral("load") << true << kOldScript << 0600 << false << 70 << kOldScript;
    QTest::addRow("save over a read-only file")
        << QStringLiteral("save") << true << kOldScript << 0644 << false << 70 << kOldScript;
    QTest::addRow("save over a read-only file in a read-only folder")
        << QStringLiteral("save") << false << kOldScript << 0644 << false << 70 << kOldScript;
    QTest::addRow("save into a read-only folder without a script")
        << QStringLiteral("save") << false << QByteArray() << 0 << false << 70 << QByteArray();
    QTest::addRow("blank script into a read-only folder without a script")
        << QStringLiteral("blank") << false << QByteArray() << 0 << false << 70 << QByteArray();
    QTest::addRow("save in place in a read-only folder")
        << QStringLiteral("save") << false << kOldScript << 0666 << false << 0 << saved;
    QTest::addRow("save in place keeps the lines after the 25th")
        << QStringLiteral("save") << false << kOldScript + rest << 0666 << false << 0
        << saved + rest;
    QTest::addRow("blank script in place")
        << QStringLiteral("blank") << false << kOldScript + rest << 0666 << false << 0 << blank;
    QTest::addRow("save in place through a symbolic link")
        << QStringLiteral("save") << false << kOldScript + rest << 0666 << true << 0
        << saved + rest;
    QTest::addRow("save beside the target of a symbolic link")
        << QStringLiteral("save") << true << kOldScript + rest << 0666 << true << 0 << saved + rest;
  }
  void asAnotherUser() {
    QFETCH(QString, operation);
    QFETCH(bool, folderWritable);
    QFETCH(QByteArray, oldScript);
    QFETCH(int, scriptMode);
    QFETCH(bool, throughLink);
    QFETCH(int, number);
    QFETCH(QByteArray, newScript);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
      QSKIP("No setpriv to run the helper as another user");
    }

    // A copy of the helper where nobody may run it, beside the game folder.
    const QString helper = folder_.filePath(QStringLiteral("script_file_helper"));
    QVERIFY(QFile::copy(QStringLiteral(SCRIPT_FILE_HELPER), helper));
    QVERIFY(QFile::setPermissions(folder_.path(), PermissionsOf(0755)));
    QVERIFY(QFile::setPermissions(helper, PermissionsOf(0755)));
    const QString game = folder_.filePath(QStringLiteral("game"));
    QVERIFY(QDir().mkpath(game));
    const QString script = game + u'/' + kScriptName;
    if (!oldScript.isEmpty()) {
      QVERIFY(WriteAll(script, oldScript));
      QVERIFY(QFile::setPermissions(script, PermissionsOf(scriptMode)));
    }
    QVERIFY(QFile::setPermissions(game, PermissionsOf(folderWritable ? 0777 : 0755)));
    QString path = script;
    const QString links = folder_.filePath(QStringLiteral("links"));
    if (throughLink) {
      QVERIFY(QDir().mkpath(links));
      QVERIFY(QFile::setPermissions(links, PermissionsOf(0777)));
      path = links + u'/' + kScriptName;
      QVERIFY(QFile::link(script, path));
    }

    QStringList arguments{QStringLiteral("--reuid=nobody"),
                          QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"),
                          helper,
                          operation,
                          path};
    if (operation == QStringLiteral("save")) {
      arguments << QStringLiteral("10");
    }
    const HelperRun run = RunHelper(setpriv, arguments);
    if (run.cannotDropUser) {
      QSKIP(qPrintable(QStringLiteral("Cannot run the helper as nobody here: ") +
                       QString::fromLocal8Bit(run.errors.trimmed())));
    }
    QVERIFY2(run.finished, run.errors.constData());
    QCOMPARE(run.number, number);
    QCOMPARE(ReadAll(script), newScript);
    // Nothing is left beside the script, and a link stays a link.
    QCOMPARE(Entries(game), newScript.isEmpty() ? QStringList() : QStringList{kScriptName});
    if (throughLink) {
      QCOMPARE(QFileInfo(path).symLinkTarget(), script);
      QCOMPARE(Entries(links), QStringList{kScriptName});
    }
  }

 private:
  // "file:NAME", "folder:NAME" or "short:NAME" (a script of 24 lines).
  void makeLayout(const QString& layout) {
    if (layout.isEmpty()) {
      return;
    }
    const QString kind = layout.section(u':', 0, 0);
    const QString path = folder_.filePath(layout.section(u':', 1));
    if (kind == QStringLiteral("folder")) {
      QVERIFY(QDir().mkpath(path));
    } else if (kind == QStringLiteral("file")) {
      QVERIFY(WriteAll(path, kOldScript));
    } else {
      QVERIFY(WriteAll(path, QByteArray("-- Emty --\r\n").repeated(24)));
    }
  }

  QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(ScriptFileErrorsTest)
#include "tst_script_file_errors.moc"
