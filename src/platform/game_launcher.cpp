/*
 * Checks that the executable exists at the host path mapped from the game folder, then starts it
 * detached, directly on Windows or as wine's argument elsewhere, with its folder as working
 * folder; any failure returns as text.
 */
#include "platform/game_launcher.h"

#include "platform/host_path.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

std::optional<QString> StartGame(const QString& executableName) {
  // The Windows form doubles as the not-found message.
  const QString windowsPath = kGameFolderText + u'\\' + executableName;
  const QFileInfo executable(HostPathFor(windowsPath));
  if (!executable.isFile()) {
    return QStringLiteral("%1 was not found").arg(windowsPath);
  }

  // A program and its arguments, never a command line: no shell sees the path.
  QProcess process;
#ifdef Q_OS_WIN
  process.setProgram(executable.absoluteFilePath());
#else
  const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
  if (wine.isEmpty()) {
    return QStringLiteral("wine was not found");
  }
  process.setProgram(wine);
  process.setArguments({executable.absoluteFilePath()});
#endif
  process.setWorkingDirectory(executable.absolutePath());
  if (!process.startDetached()) {
    return process.errorString();
  }
  return std::nullopt;
}
