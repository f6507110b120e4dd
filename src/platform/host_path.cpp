#include "platform/host_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace {

bool IsAsciiLetter(QChar c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsWindowsSeparator(QChar c) {
  return c == u'\\' || c == u'/';
}

// A drive path: "X:\..." or "X:/...", or a bare "X:". Read by hand rather than
// by a regular expression, which would be compiled on the first opening of a
// window.
struct DrivePath {
  QChar letter;
  QString rest;  // what follows the separator after "X:"
};

std::optional<DrivePath> ParseDrivePath(const QString& text) {
  if (text.size() < 2 || !IsAsciiLetter(text[0]) || text[1] != u':') {
    return std::nullopt;
  }
  if (text.size() == 2) {
    return DrivePath{text[0], QString()};
  }
  if (!IsWindowsSeparator(text[2])) {
    return std::nullopt;
  }
  return DrivePath{text[0], text.mid(3)};
}

#ifndef Q_OS_WIN

// The names between separators, runs of separators counting as one.
QStringList WindowsComponents(const QString& text) {
  QStringList components;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i == text.size() || IsWindowsSeparator(text[i])) {
      if (i > start) {
        components << text.mid(start, i - start);
      }
      start = i + 1;
    }
  }
  return components;
}

QString WinePrefix() {
  const QString prefix = qEnvironmentVariable("WINEPREFIX");
  return prefix.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : prefix;
}

QString DriveRoot(QChar letter) {
  const QString prefix = WinePrefix();
  const QString device = prefix + QStringLiteral("/dosdevices/") + letter.toLower() + u':';
  if (QFileInfo(device).isDir()) {
    return device;
  }
  // A prefix without its device links still holds drive C: itself.
  if (letter.toLower() == u'c') {
    const QString driveC = prefix + QStringLiteral("/drive_c");
    if (QFileInfo(driveC).isDir()) {
      return driveC;
    }
  }
  return device;
}

// The entry of folder whose name is `name` as Windows compares names: the
// exact name where it exists, else one that differs only in case, else the
// name as written.
QString EntryOf(const QString& folder, const QString& name) {
  if (QFileInfo::exists(folder + u'/' + name)) {
    return name;
  }
  const QStringList entries = QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) {
      return entry;
    }
  }
  return name;
}

QString WinePathFor(const QString& fieldText) {
  const std::optional<DrivePath> drive = ParseDrivePath(fieldText);
  if (!drive) {
    // An absolute POSIX path, or anything else, names a file of this host as it stands.
    return fieldText;
  }
  QString path = DriveRoot(drive->letter);
  for (const QString& component : WindowsComponents(drive->rest)) {
    path += u'/' + EntryOf(path, component);
  }
  return path;
}

#endif

QString MapToHost(const QString& fieldText) {
#ifdef Q_OS_WIN
  return fieldText;
#else
  return WinePathFor(fieldText);
#endif
}

bool FolderOfFileExists(const QString& hostPath) {
  return QFileInfo(QFileInfo(hostPath).absolutePath()).isDir();
}

// The same Windows path with its "Program Files" folder replaced by "Program
// Files (x86)", or an empty text when it has none.
QString X86FieldText(const QString& fieldText) {
  static const QRegularExpression programFolder(
      QStringLiteral("(^|[\\\\/])Program Files(?=[\\\\/]|$)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = programFolder.match(fieldText);
  if (!match.hasMatch()) {
    return {};
  }
  QString text = fieldText;
  return text.insert(match.capturedEnd(), QStringLiteral(" (x86)"));
}

}  // namespace

QString HostPathFor(const QString& fieldText) {
  const QString hostPath = MapToHost(fieldText);
  if (!ParseDrivePath(fieldText) || FolderOfFileExists(hostPath)) {
    return hostPath;
  }
  // A 32-bit game on a 64-bit system lies under "Program Files (x86)".
  const QString x86Text = X86FieldText(fieldText);
  if (x86Text.isEmpty()) {
    return hostPath;
  }
  const QString x86Path = MapToHost(x86Text);
  return FolderOfFileExists(x86Path) ? x86Path : hostPath;
}
