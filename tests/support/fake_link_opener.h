#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <optional>

// A fake `xdg-open` first in PATH for as long as it lives: it records the
// arguments of each call and ends with the given status after the given
// delay. Without a status there is no opener in PATH at all.
class FakeLinkOpener {
 public:
  // The status of an opener that is killed instead of ending.
  static constexpr int kKilled = -1;

  explicit FakeLinkOpener(std::optional<int> exitStatus = 0, int delaySeconds = 0)
      : previousPath_(qgetenv("PATH")) {
    QByteArray path = QFile::encodeName(folder_.path());
    if (exitStatus.has_value()) {
      writeOpener(*exitStatus, delaySeconds);
      path += ':' + previousPath_;
    }
    qputenv("PATH", path);
  }
  ~FakeLinkOpener() { qputenv("PATH", previousPath_); }
  FakeLinkOpener(const FakeLinkOpener&) = delete;
  FakeLinkOpener& operator=(const FakeLinkOpener&) = delete;

  // The arguments of each call so far, in order.
  QList<QByteArrayList> calls() const {
    QFile log(logPath());
    QList<QByteArrayList> result;
    if (!log.open(QIODevice::ReadOnly)) {
      return result;
    }
    for (const QByteArray& line : log.readAll().split('\n')) {
      if (!line.isEmpty()) {
        result.append(line.split('\t'));
      }
    }
    return result;
  }

 private:
  QString logPath() const { return folder_.filePath(QStringLiteral("calls.log")); }

  void writeOpener(int exitStatus, int delaySeconds) const {
    const QByteArray log = QFile::encodeName(logPath());
    QByteArray script = "#!/bin/sh\n";
    if (delaySeconds > 0) {
      script += "sleep " + QByteArray::number(delaySeconds) + "\n";
    }
    script +=
        "{ separator=''; for argument in \"$@\"; do printf '%s%s' \"$separator\" \"$argument\";"
        " separator=$(printf '\\t'); done; printf '\\n'; } >> '" +
        log + "'\n";
    script += exitStatus == kKilled ? QByteArray("kill -KILL $$\n")
                                    : "exit " + QByteArray::number(exitStatus) + "\n";
    QFile opener(folder_.filePath(QStringLiteral("xdg-open")));
    if (!opener.open(QIODevice::WriteOnly) || opener.write(script) != script.size()) {
      qFatal("Cannot write the fake xdg-open");
    }
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QTemporaryDir folder_;
  QByteArray previousPath_;
};
