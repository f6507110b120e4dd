// Writes that the disk or the file system refuses: a full disk (a file size
// limit, as `ulimit -f` sets), a read-only script and a read-only folder. A
// window's save and the blank script report the error, leave the old script
// as it was, and the program goes on: the same action works once the write
// is allowed again.
#include "form_registry.h"
#include "platform/file_error_report.h"
#include "platform/message.h"
#include "script/blank_script.h"
#include "script/script_document.h"
#include "script/script_file_error.h"
#include "support/game_folder.h"
#include "support/message_recorder.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "windows/editor_window.h"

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

enum class Refusal { FileSizeLimit, ReadOnlyScript, ReadOnlyFolder };
enum class Action { EditorSave, BlankScript };

const QByteArray kOldScript = [] {
  QByteArray bytes;
  for (int line = 1; line <= kScriptLineCount; ++line) {
    bytes += "seta old_line " + QByteArray::number(line) + "\r\n";
  }
  return bytes;
}();
const QString kTypedLine = QStringLiteral("seta cg_fov 110");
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

class RefusedWritesTest final : public QObject {
  Q_OBJECT

 private slots:
  void refusedWriteIsReportedAndChangesNothing_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<int>("errorNumber");
    using namespace ScriptFileErrorNumber;
    const struct {
      const char* name;
      Action action;
    } actions[] = {{"save in view all lines", Action::EditorSave},
                   {"blank script from the main menu", Action::BlankScript}};
    const struct {
      const char* name;
      Refusal refusal;
      int errorNumber;
    } refusals[] = {{"full disk", Refusal::FileSizeLimit, kDiskFull},
                    {"read-only script", Refusal::ReadOnlyScript, kPermissionDenied},
                    {"read-only folder", Refusal::ReadOnlyFolder, kPermissionDenied}};
    for (const auto& action : actions) {
      for (const auto& refusal : refusals) {
        QTest::addRow("%s, %s", action.name, refusal.name)
            << action.action << refusal.refusal << refusal.errorNumber;
      }
    }
  }

  void refusedWriteIsReportedAndChangesNothing() {
    QFETCH(Action, action);
    QFETCH(Refusal, refusal);
    QFETCH(int, errorNumber);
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
      QCOMPARE(recorder.messages.size(), 0);
      findInCurrent<QLineEdit>(navigator, "Text17")->setText(kTypedLine);
    }
    const char* control = action == Action::EditorSave ? "Label26" : "Label16";
    const QString title = action == Action::EditorSave ? kProgramTitle : kBlankScriptTitle;
    const QList<MessageRecorder::Message> notice =
        action == Action::EditorSave
            ? QList<MessageRecorder::Message>{}
            : QList<MessageRecorder::Message>{{kBlankScriptTitle, kBlankNoticeText}};

    RefusedWrites refused(refusal, game);
    QTest::mouseClick(findInCurrent<QWidget>(navigator, control), Qt::LeftButton);
    refused.lift();

    const QString report = FileErrorReportText(ScriptFileErrorOf(errorNumber), kDefaultScriptPath);
    const QList<MessageRecorder::Message> reported{{title, report}};
    QCOMPARE(recorder.messages, notice + reported);
    QCOMPARE(game.readScript(), kOldScript);
    QCOMPARE(QDir(game.baseEfPath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("autoexec.cfg")});

    // The program goes on: the window is still there with its lines, and
    // the same click writes them once the write is allowed.
    recorder.messages.clear();
    QTest::mouseClick(findInCurrent<QWidget>(navigator, control), Qt::LeftButton);
    const QString success =
        action == Action::EditorSave ? kScriptSavedText : kBlankScriptResultText;
    const QString successTitle =
        action == Action::EditorSave ? kInformationTitle : kBlankScriptTitle;
    const QList<MessageRecorder::Message> succeeded{{successTitle, success}};
    QCOMPARE(recorder.messages, notice + succeeded);
    const QByteArray written = game.readScript();
    if (action == Action::EditorSave) {
      QVERIFY(written.contains("\r\n" + kTypedLine.toLatin1() + "\r\n"));
    } else {
      QCOMPARE(written, QByteArray("-- Emty --\r\n").repeated(kScriptLineCount));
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
        output.contains("setpriv:")) {
      QSKIP(qPrintable(QStringLiteral("cannot drop to nobody: ") +
                       QString::fromLocal8Bit(output.trimmed())));
    }
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
  }
};

QTEST_MAIN(RefusedWritesTest)
#include "tst_refused_writes.moc"
