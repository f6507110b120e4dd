// A save cut short by the death of the program (SIGKILL, the nearest a test
// comes to pulling the plug) leaves the old script or the new one, whole, and
// nothing that keeps a later save from working.
#include "script/script_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

constexpr int kCuts = 200;
// Long lines make one save take long enough for the cuts to land inside it.
constexpr int kLineLength = 40'000;
constexpr char kSaveLoopArgument[] = "--save-loop";

// Two scripts that differ in every slot, so a file mixed of both, cut short
// or shifted by a line shows.
ScriptDocument LongScript(char16_t first) {
  ScriptDocument document;
  for (int slot = 0; slot < kScriptLineCount; ++slot) {
    const auto letter = static_cast<char16_t>(first + slot);
    document[static_cast<std::size_t>(slot)] =
        QString(kLineLength, QChar(letter)) + QStringLiteral(" \u20AC slot %1").arg(slot + 1);
  }
  return document;
}

const ScriptDocument& ScriptA() {
  static const ScriptDocument document = LongScript(u'A');
  return document;
}

const ScriptDocument& ScriptB() {
  static const ScriptDocument document = LongScript(u'a');
  return document;
}

QByteArray SavedBytes(const ScriptDocument& document) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("autoexec.cfg"));
  if (SaveScript(path, document).has_value()) {
    qFatal("Cannot save a test script");
  }
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Mark(char marker) {
  // write(2) reaches the pipe at once; a kill can not strand it in a buffer.
  [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, &marker, 1);
}

// The child: saves A and B in turn, starting with `first`, until it is
// killed. Before each save it writes the script's letter, after it a dot.
int RunSaveLoop(const QString& path, char first) {
  char next = first;
  Mark('r');
  for (;;) {
    Mark(next);
    if (SaveScript(path, next == 'A' ? ScriptA() : ScriptB()).has_value()) {
      Mark('!');
      return 1;
    }
    Mark('.');
    next = next == 'A' ? 'B' : 'A';
  }
}

QStringList FilesBeside(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  names.removeOne(QStringLiteral("autoexec.cfg"));
  return names;
}

}  // namespace

class PowerCutTest final : public QObject {
  Q_OBJECT

 private slots:
  void cutSaveLeavesOldOrNewScriptWhole() {
    const QByteArray bytesA = SavedBytes(ScriptA());
    const QByteArray bytesB = SavedBytes(ScriptB());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("autoexec.cfg"));
    QVERIFY(!SaveScript(path, ScriptA()).has_value());
    char inFile = 'A';

    QElapsedTimer timer;
    timer.start();
    QVERIFY(!SaveScript(path, ScriptB()).has_value());
    QVERIFY(!SaveScript(path, ScriptA()).has_value());
    const qint64 saveMicroseconds = timer.nsecsElapsed() / 2000;
    // Cuts fall anywhere in the first few saves of each child.
    const int longestDelay = static_cast<int>(qMax<qint64>(4 * saveMicroseconds, 1000));

    const quint32 seed = qEnvironmentVariableIsSet("ZORVANDEL_POWER_CUT_SEED")
                             ? qEnvironmentVariableIntValue("ZORVANDEL_POWER_CUT_SEED")
                             : QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("seed %u (set ZORVANDEL_POWER_CUT_SEED to repeat), one save %lld us, %d bytes", seed,
          saveMicroseconds, static_cast<int>(bytesA.size()));

    int cutsInsideSave = 0;
    int cutsLeavingOld = 0;
    int cutsLeavingNew = 0;
    QStringList staleFilesSeen;
    for (int cut = 0; cut < kCuts; ++cut) {
      const char first = inFile == 'A' ? 'B' : 'A';
      QProcess child;
      child.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kSaveLoopArgument), path, QString(QLatin1Char(first))});
      QVERIFY2(child.waitForReadyRead(10'000), "the saving child did not start");
      QThread::usleep(random.bounded(longestDelay));
      QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
      QVERIFY(child.waitForFinished(10'000));
      QCOMPARE(child.exitStatus(), QProcess::CrashExit);
      const QByteArray marks = child.readAllStandardOutput();
      QVERIFY2(!marks.contains('!'), "a save in the child failed");

      // The last completed save, and the one under way when the cut came.
      char completed = inFile;
      char underWay = 0;
      for (const char mark : marks) {
        if (mark == 'A' || mark == 'B') {
          underWay = mark;
        } else if (mark == '.') {
          completed = underWay;
          underWay = 0;
        }
      }
      QFile file(path);
      QVERIFY2(file.open(QIODevice::ReadOnly), "the script is gone after a cut");
      const QByteArray bytes = file.readAll();
      file.close();
      const char found = bytes == bytesA ? 'A' : bytes == bytesB ? 'B' : 0;
      QVERIFY2(found != 0, qPrintable(QStringLiteral("cut %1: the script is neither A nor B "
                                                     "whole (%2 bytes)")
                                          .arg(cut)
                                          .arg(bytes.size())));
      QVERIFY2(found == completed || found == underWay,
               qPrintable(QStringLiteral("cut %1: the script is %2, older than the last save")
                              .arg(cut)
                              .arg(QLatin1Char(found))));
      if (underWay != 0) {
        ++cutsInsideSave;
        ++(found == underWay ? cutsLeavingNew : cutsLeavingOld);
      }

      // A cut can leave the temporary file of its save behind (between naming
      // it and renaming it over the script, or for the whole save where the
      // file system lacks unnamed temporary files). It must not stop a later
      // save; how many pile up is reported.
      for (const QString& name : FilesBeside(folder.path())) {
        if (!staleFilesSeen.contains(name)) {
          staleFilesSeen.append(name);
        }
      }

      // A later save works whatever the cut left beside the script.
      inFile = found == 'A' ? 'B' : 'A';
      QVERIFY(!SaveScript(path, inFile == 'A' ? ScriptA() : ScriptB()).has_value());
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll() == bytesA, inFile == 'A');
    }

    qInfo(
        "%d cuts, %d inside a save (%d left the old script, %d the new one); "
        "%d temporary files left beside the script",
        kCuts, cutsInsideSave, cutsLeavingOld, cutsLeavingNew,
        static_cast<int>(staleFilesSeen.size()));
    QVERIFY2(cutsInsideSave > 0, "no cut fell inside a save: the test proves nothing");
  }
};

int main(int argc, char* argv[]) {
  if (argc == 4 && std::strcmp(argv[1], kSaveLoopArgument) == 0) {
    return RunSaveLoop(QString::fromLocal8Bit(argv[2]), argv[3][0]);
  }
  QCoreApplication app(argc, argv);
  PowerCutTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_power_cut.moc"
