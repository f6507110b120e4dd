#include "script/script_writer.h"

#include "script/code_page.h"
#include "script/script_file_error.h"
#include "script/script_line_splitter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

namespace {

// The rest of a file is copied this much at a time, so a rest of any size
// takes no more memory than this.
constexpr qsizetype kPieceSize = qsizetype{64} << 10;

QByteArray SlotBytes(const ScriptDocument& document) {
  qsizetype size = 0;
  for (const QString& line : document) {
    size += line.size() + 2;
  }
  QByteArray bytes;
  bytes.reserve(size);
  for (const QString& line : document) {
    QByteArray lineBytes = EncodeWindows1252(line);
    // A line end inside a slot would make two lines of it in the file: every
    // later line would load one slot down and the last one would be lost.
    lineBytes.replace('\r', ' ').replace('\n', ' ');
    bytes += lineBytes;
    bytes += "\r\n";
  }
  return bytes;
}

// Unbuffered files take each write at once, so its outcome is known here;
// errno is taken before anything else can change it.
std::optional<ScriptFileError> WriteAll(QFileDevice& file, QByteArrayView bytes,
                                        const QString& hostPath) {
  errno = 0;
  if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
    // On a full disk a write can stop short with no error at all.
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Transfer, errno);
  }
  return std::nullopt;
}

// Reads the next piece of `file` into `piece`, which is empty at the end.
std::optional<ScriptFileError> ReadPiece(QFileDevice& file, QByteArray& piece,
                                         const QString& hostPath) {
  piece.resize(kPieceSize);
  errno = 0;
  const qint64 count = file.read(piece.data(), kPieceSize);
  if (count < 0) {
    piece.clear();
    return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Transfer, errno);
  }
  piece.resize(count);
  return std::nullopt;
}

// Reads the old script from its start to just past its 25th line end. `rest`
// receives the bytes of the last piece read that follow it.
std::optional<ScriptFileError> SkipFirstLines(QFileDevice& old, QByteArray& rest,
                                              const QString& hostPath) {
  ScriptLineSplitter splitter;
  while (!splitter.isComplete()) {
    if (auto error = ReadPiece(old, rest, hostPath)) {
      return error;
    }
    if (rest.isEmpty()) {
      splitter.finish();
    } else {
      rest.remove(0, splitter.scan(rest));
    }
  }
  return std::nullopt;
}

// Writes `piece` and then everything that `from` still holds to `to`.
std::optional<ScriptFileError> CopyRemainder(QFileDevice& from, QByteArray piece, QFileDevice& to,
                                             const QString& hostPath) {
  for (;;) {
    if (auto error = WriteAll(to, piece, hostPath)) {
      return error;
    }
    if (auto error = ReadPiece(from, piece, hostPath)) {
      return error;
    }
    if (piece.isEmpty()) {
      return std::nullopt;
    }
  }
}

// Writes over the file itself, for a folder that refuses the temporary file
// of the atomic save. The cut would lose the rest of the old file, so it is
// first copied out to a temporary file in the system's temporary folder: read
// whole, in bounded memory, while the old file is still as it was, so a
// failure to read it leaves the old file untouched. A failure after the cut
// is reported; the file then holds what was written, as with any save that
// writes in place.
std::optional<ScriptFileError> WriteInPlace(const QString& hostPath, const QByteArray& slotLines,
                                            QFile* old, const QByteArray& restStart) {
  // Not WriteOnly, which would cut the file at once.
  QFile file(hostPath);
  errno = 0;
  if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Open, errno);
  }
  QTemporaryFile rest;
  if (old != nullptr) {
    errno = 0;
    if (!rest.open()) {
      return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Open, errno);
    }
    if (auto error = CopyRemainder(*old, restStart, rest, hostPath)) {
      return error;
    }
    old->close();
    errno = 0;
    if (!rest.flush() || !rest.seek(0)) {
      return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Transfer, errno);
    }
  }

  errno = 0;
  if (!file.resize(0) || !file.seek(0)) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Transfer, errno);
  }
  if (auto error = WriteAll(file, slotLines, hostPath)) {
    return error;
  }
  if (rest.isOpen()) {
    if (auto error = CopyRemainder(rest, QByteArray(), file, hostPath)) {
      return error;
    }
  }
  errno = 0;
  file.close();
  if (file.error() != QFileDevice::NoError) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Transfer, errno);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ScriptFileError> WriteScriptFile(const QString& hostPath,
                                               const ScriptDocument& document,
                                               AfterTheSlots after) {
  // A name with a NUL in it would name another file to the host.
  if (hostPath.isEmpty() || hostPath.contains(QChar(0))) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Open, 0);
  }
  const QByteArray slotLines = SlotBytes(document);
  const bool oldFileExists = QFileInfo(hostPath).isFile();

  // The old file's first lines are read before anything is written, so a
  // file that cannot be read fails the save with nothing changed.
  QFile old(hostPath);
  QByteArray restStart;
  const bool keepRest = after == AfterTheSlots::RestOfOldFile && oldFileExists;
  if (keepRest) {
    errno = 0;
    if (!old.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
      return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Open, errno);
    }
    if (auto error = SkipFirstLines(old, restStart, hostPath)) {
      return error;
    }
  }

  QSaveFile file(hostPath);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    // The folder refuses the temporary file; whether the file itself may be
    // written, the write in place finds out.
    if (errno == EACCES && oldFileExists) {
      return WriteInPlace(hostPath, slotLines, keepRest ? &old : nullptr, restStart);
    }
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Open, errno);
  }
  // Everything goes to the temporary file; the old script stays as it was
  // unless the whole new one is written.
  const auto abandon = [&file](const ScriptFileError& error) {
    file.cancelWriting();
    file.commit();
    return error;
  };
  if (auto error = WriteAll(file, slotLines, hostPath)) {
    return abandon(*error);
  }
  if (keepRest) {
    if (auto error = CopyRemainder(old, restStart, file, hostPath)) {
      return abandon(*error);
    }
    // Some hosts refuse to replace a file that is open.
    old.close();
  }
  errno = 0;
  if (!file.commit()) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Replace, errno);
  }
  return std::nullopt;
}

std::optional<ScriptFileError> SaveScript(const QString& hostPath, const ScriptDocument& document) {
  return WriteScriptFile(hostPath, document, AfterTheSlots::RestOfOldFile);
}
