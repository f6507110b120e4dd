#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// A Wine prefix of its own in a temporary folder, holding the game's BaseEF
// folder, so tests use the program's real default path and never touch the
// real home folder.
class GameFolder {
 public:
  GameFolder()
      : previous_(qgetenv("WINEPREFIX")), hadPrevious_(qEnvironmentVariableIsSet("WINEPREFIX")) {
    qputenv("WINEPREFIX", prefix_.path().toLocal8Bit());
    QDir().mkpath(baseEfPath());
  }
  ~GameFolder() {
    if (hadPrevious_) {
      qputenv("WINEPREFIX", previous_);
    } else {
      qunsetenv("WINEPREFIX");
    }
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  QString prefixPath() const { return prefix_.path(); }
  QString gamePath() const {
    return prefix_.path() +
           QStringLiteral("/drive_c/Program Files/Raven/Star Trek Voyager Elite Force");
  }
  QString baseEfPath() const { return gamePath() + QStringLiteral("/BaseEF"); }
  QString scriptPath() const { return baseEfPath() + QStringLiteral("/autoexec.cfg"); }

  void writeScript(const QByteArray& bytes) const {
    QFile file(scriptPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
      qFatal("Cannot write the test script");
    }
  }
  QByteArray readScript() const {
    QFile file(scriptPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  bool scriptExists() const { return QFile::exists(scriptPath()); }
  void removeBaseEf() const { QDir(baseEfPath()).removeRecursively(); }

 private:
  QTemporaryDir prefix_;
  QByteArray previous_;
  bool hadPrevious_;
};
