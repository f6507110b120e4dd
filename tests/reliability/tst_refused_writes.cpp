// Writes that the disk or the file system refuses: a full disk (a file size
// limit, as `ulimit -f` sets), a read-only script and a read-only folder. A
// window's save and the blank script report the error, leave the old script
// as it was, and the program goes on: the same action works once the write
// is allowed again. A read-only folder whose script may be written refuses
// only the temporary file of the atomic save: the script is written in place.
#include "form_registry.h"
#include "support/game_folder.h"
#include "support/message_recorder.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

namespace {

enum class Refusal { FileSizeLimit, ReadOnlyScript, ReadOnlyFolder, ReadOnlyFolderWithoutScript };
enum class Action { EditorSave, BlankScript };

QByteArray OldLines(int first, int last) {
  QByteArray bytes;
  for (int line = first; line <= last; ++line) {
    bytes += "seta old_line " + QByteArray::number(line) + "\r\n";
  }
  return bytes;
}

const QByteArray kOldScript = OldLines(1, 25);
const QString kTypedLine = QStringLiteral("seta cg_fov 110");
// The old script after a save in the view all lines window with the typed
// line in slot 17.
const QByteArray kSavedScript = OldLines(1, 16) + "seta cg_fov 110\r\n" + OldLines(18, 25);
const QByteArray kBlankScript = QByteArray("-- Emty --\r\n").repeated(25);

using Messages = QList<MessageRecorder::Message>;
const QString kErrorTitle = QStringLiteral("Elite Force Zorvandel 1.0");
const QString kBlankTitle = QStringLiteral("Blanco File Generator");
const MessageRecorder::Message kBlankNotice{
    kBlankTitle,
    QStringLiteral("A blank autoexec.cfg script will be copied into your C:\\Program "
                   "Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF directory, else it wil "
                   "overwrite the excisting one.")};
const MessageRecorder::Message kBlankCopied{
    kBlankTitle, QStringLiteral("The blank autoexec.cfg has been copied!")};
const MessageRecorder::Message kScriptSaved{
    QStringLiteral("Information"),
    QStringLiteral("CFG File has been changed! See file C:\\Program Files\\Raven\\Star Trek "
                   "Voyager Elite Force\\BaseEF\\autoexec.cfg")};
const QString kDiskFullReport = QStringLiteral(
    "Error 61: Disk full\n\nC:\\Program Files\\Raven\\Star Trek Voyager Elite "
    "Force\\BaseEF\\autoexec.cfg");
const QString kPermissionDeniedReport = QStringLiteral(
    "Error 70: Permission denied\n\nC:\\Program Files\\Raven\\Star Trek Voyager Elite "
    "Force\\BaseEF\\autoexec.cfg");
// Smaller than any script the actions write, larger than nothing.
constexpr rlim_t kFileSizeLimit = 64;

// Holds the refusal in force for as long as it lives.
class RefusedWrites {
 public:
  RefusedWrites(Refusal refusal, const GameFolder& game) : refusal_(refusal), game_(game) {
    switch (refusal_) {
      case Refusal::FileSizeLimit:
        getrlimit(RLIMIT_FSIZE, &previousLimit_);
        // A write past the limit fails with EFBIG instead of ending the process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        setLimit({kFileSizeLimit, previousLimit_.rlim_max});
        break;
      case Refusal::ReadOnlyScript:
        QFile::setPermissions(game_.scriptPath(), QFile::ReadOwner | QFile::ReadGroup);
        break;
      case Refusal::ReadOnlyFolderWithoutScript:
        QFile::remove(game_.scriptPath());
        [[fallthrough]];
      case Refusal::ReadOnlyFolder:
        QFile::setPermissions(game_.baseEfPath(),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup);
        break;
    }
  }
  ~RefusedWrites() { lift(); }
  RefusedWrites(const RefusedWrites&) = delete;
  RefusedWrites& operator=(const RefusedWrites&) = delete;

  void lift() {
    if (lifted_) {
      return;
    }
    lifted_ = true;
    switch (refusal_) {
      case Refusal::FileSizeLimit:
        setLimit(previousLimit_);
        std::signal(SIGXFSZ, previousHandler_);
        break;
      case Refusal::ReadOnlyScript:
        QFile::setPermissions(game_.scriptPath(), QFile::ReadOwner | QFile::WriteOwner);
        break;
      case Refusal::ReadOnlyFolder:
      case Refusal::ReadOnlyFolderWithoutScript:
        QFile::setPermissions(game_.baseEfPath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        break;
    }
  }

 private:
  static void setLimit(const rlimit& limit) {
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      qFatal("Cannot set the file size limit");
    }
  }

  Refusal refusal_;
  const GameFolder& game_;
  rlimit previousLimit_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool lifted_ = false;
};

// Root writes read-only files and folders all the same.
bool NeedsOtherUser(Refusal refusal) {
  return refusal != Refusal::FileSizeLimit && geteuid() == 0;
}

}  // namespace

Q_DECLARE_METATYPE(Messages)

class RefusedWritesTest final : public QObject {
  Q_OBJECT

 private slots:
  // messages: what the click shows while the write is refused; script: the
  // file after it (empty: no file).
  void refusedWrite_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<Messages>("messages");
    QTest::addColumn<QByteArray>("script");

    const Messages diskFull{{kErrorTitle, kDiskFullReport}};
    const Messages denied{{kErrorTitle, kPermissionDeniedReport}};
    QTest::addRow("save in view all lines, full disk")
        << Action::EditorSave << Refusal::FileSizeLimit << diskFull << kOldScript;
    QTest::addRow("save in view all lines, read-only script")
        << Action::EditorSave << Refusal::ReadOnlyScript << denied << kOldScript;
    QTest::addRow("save in view all lines, read-only folder: written in place")
        << Action::EditorSave << Refusal::ReadOnlyFolder << Messages{kScriptSaved} << kSavedScript;
    QTest::addRow("save in view all lines, read-only folder without the script")
        << Action::EditorSave << Refusal::ReadOnlyFolderWithoutScript << denied << QByteArray();

    const Messages blankDiskFull{kBlankNotice, {kBlankTitle, kDiskFullReport}};
    const Messages blankDenied{kBlankNotice, {kBlankTitle, kPermissionDeniedReport}};
    QTest::addRow("blank script from the main menu, full disk")
        << Action::BlankScript << Refusal::FileSizeLimit << blankDiskFull << kOldScript;
    QTest::addRow("blank script from the main menu, read-only script")
        << Action::BlankScript << Refusal::ReadOnlyScript << blankDenied << kOldScript;
    QTest::addRow("blank script from the main menu, read-only folder: written in place")
        << Action::BlankScript << Refusal::ReadOnlyFolder << Messages{kBlankNotice, kBlankCopied}
        << kBlankScript;
    QTest::addRow("blank script from the main menu, read-only folder without the script")
        << Action::BlankScript << Refusal::ReadOnlyFolderWithoutScript << blankDenied
        << QByteArray();
  }

  void refusedWrite() {
    QFETCH(Action, action);
    QFETCH(Refusal, refusal);
    QFETCH(Messages, messages);
    QFETCH(QByteArray, script);
    if (NeedsOtherUser(refusal)) {
      runAsAnotherUser();
      return;
    }

    GameFolder game;
    game.writeScript(kOldScript);
    MessageRecorder recorder;
    Navigator navigator;
    RegisterForms(navigator);
    navigator.start(FormName::kMainMenu);
    if (action == Action::EditorSave) {
      navigator.switchWindow(FormName::kViewAllLines);
      QCOMPARE(recorder.messages, Messages());
      findInCurrent<QLineEdit>(navigator, "Text17")->setText(kTypedLine);
    }
    const char* control = action == Action::EditorSave ? "Label26" : "Label16";

    RefusedWrites refused(refusal, game);
    QTest::mouseClick(findInCurrent<QWidget>(navigator, control), Qt::LeftButton);
    refused.lift();

    QCOMPARE(recorder.messages, messages);
    QCOMPARE(game.readScript(), script);
    QCOMPARE(QDir(game.baseEfPath()).entryList(QDir::Files | QDir::Hidden),
             script.isEmpty() ? QStringList() : QStringList{QStringLiteral("autoexec.cfg")});

    // The program goes on: the window is still there with its lines, and
    // the same click writes them once the write is allowed.
    recorder.messages.clear();
    QTest::mouseClick(findInCurrent<QWidget>(navigator, control), Qt::LeftButton);
    if (action == Action::EditorSave) {
      QCOMPARE(recorder.messages, Messages{kScriptSaved});
      QCOMPARE(game.readScript(), kSavedScript);
    } else {
      QCOMPARE(recorder.messages, (Messages{kBlankNotice, kBlankCopied}));
      QCOMPARE(game.readScript(), kBlankScript);
    }
  }

 private:
  template <typename T>
  static T* findInCurrent(const Navigator& navigator, const char* name) {
    FormWindow* window = navigator.currentWindow();
    T* found = window == nullptr ? nullptr : window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
      qFatal("No control %s in the current window", name);
    }
    return found;
  }

  // Runs this data row again as the unprivileged user, for whom read-only
  // means read-only.
  static void runAsAnotherUser() {
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
      QSKIP("root writes read-only files, and setpriv (util-linux) is missing to drop to nobody");
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    const QString function =
        QStringLiteral("%1:%2").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                    QString::fromUtf8(QTest::currentDataTag()));
    child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                          function});
    QVERIFY(child.waitForFinished(60'000));
    const QByteArray output = child.readAll();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0 &&
        output.startsWith("setpriv:")) {
      QSKIP(qPrintable(QStringLiteral("cannot drop to nobody: ") +
                       QString::fromLocal8Bit(output.trimmed())));
    }
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
  }
};

QTEST_MAIN(RefusedWritesTest)
#include "tst_refused_writes.moc"
