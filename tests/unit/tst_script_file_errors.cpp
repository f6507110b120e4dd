#include "script/script_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <utility>
#include <variant>

namespace {

const QString kScriptName = QStringLiteral("autoexec.cfg");

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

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

// Runs the helper in a child process and returns the error number it prints
// (0 for success), or -1 when it could not run.
int RunHelper(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    qWarning("%s", process.readAllStandardError().constData());
    return -1;
  }
  return process.readAllStandardOutput().trimmed().toInt();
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

  // layout: what stands in the temporary folder; path is relative to it.
  void loadErrors_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    QTest::addRow("missing file") << QString() << kScriptName << 53
                                  << QStringLiteral("File not found");
    QTest::addRow("missing folder") << QString() << QStringLiteral("BaseEF/autoexec.cfg") << 76
                                    << QStringLiteral("Path not found");
    QTest::addRow("file where the folder should be")
        << QStringLiteral("file:BaseEF") << QStringLiteral("BaseEF/autoexec.cfg") << 76
        << QStringLiteral("Path not found");
    QTest::addRow("folder where the file should be")
        << QStringLiteral("folder:autoexec.cfg") << kScriptName << 75
        << QStringLiteral("Path/File access error");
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
  void deviceIoError() {
    const QString memory = QStringLiteral("/proc/self/mem");
    if (!QFile::exists(memory)) {
      QSKIP("No /proc/self/mem to fail a read with an I/O error");
    }
    QCOMPARE(LoadError(memory), (ScriptFileError{57, QStringLiteral("Device I/O error")}));
  }

  void saveErrors_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    QTest::addRow("missing folder") << QString() << QStringLiteral("BaseEF/autoexec.cfg") << 76
                                    << QStringLiteral("Path not found");
    QTest::addRow("file where the folder should be")
        << QStringLiteral("file:BaseEF") << QStringLiteral("BaseEF/autoexec.cfg") << 76
        << QStringLiteral("Path not found");
    QTest::addRow("folder where the file should be")
        << QStringLiteral("folder:autoexec.cfg") << kScriptName << 75
        << QStringLiteral("Path/File access error");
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
    const int number =
        RunHelper(bash, {QStringLiteral("-c"),
                         QStringLiteral("trap '' XFSZ; ulimit -f 4; exec \"$0\" save \"$1\" 1000"),
                         QStringLiteral(SCRIPT_FILE_HELPER), script});
    QCOMPARE(number, 61);
    QCOMPARE(ReadAll(script), kOldScript);
    QCOMPARE(Entries(folder_.path()), QStringList{kScriptName});
  }

  // As root every file can be written, so these run the helper as nobody.
  void permissionDenied_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<int>("scriptMode");

    QTest::addRow("load of an unreadable file") << QStringLiteral("load") << true << 0600;
    QTest::addRow("save over a read-only file") << QStringLiteral("save") << true << 0644;
    QTest::addRow("save into a read-only folder") << QStringLiteral("save") << false << 0666;
  }
  void permissionDenied() {
    QFETCH(QString, operation);
    QFETCH(bool, folderWritable);
    QFETCH(int, scriptMode);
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
    QVERIFY(QFile::setPermissions(game, PermissionsOf(folderWritable ? 0777 : 0755)));
    const QString script = game + u'/' + kScriptName;
    QVERIFY(WriteAll(script, kOldScript));
    QVERIFY(QFile::setPermissions(script, PermissionsOf(scriptMode)));

    QStringList arguments{QStringLiteral("--reuid=nobody"),
                          QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"),
                          helper,
                          operation,
                          script};
    if (operation == QStringLiteral("save")) {
      arguments << QStringLiteral("10");
    }
    const int number = RunHelper(setpriv, arguments);
    if (number < 0) {
      QSKIP("Cannot run the helper as nobody here");
    }
    QCOMPARE(number, 70);
    QCOMPARE(ReadAll(script), kOldScript);
    QCOMPARE(Entries(game), QStringList{kScriptName});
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
