#include "script/script_file.h"

#include "script/code_page.h"
#include "script/script_file_error.h"
#include "script/script_line_splitter.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <variant>

namespace {

// A script of 25 ordinary lines fits the first read; longer lines make the
// reads grow, so a huge file costs no more reads than it must.
constexpr qsizetype kFirstReadSize = 4096;
constexpr qsizetype kLargestReadSize = qsizetype{1} << 20;
// Something endless without line ends (/dev/zero, a pipe) would be read until
// memory runs out; no script needs this much for its first 25 lines.
constexpr qsizetype kLargestHeadSize = qsizetype{64} << 20;

}  // namespace

LoadOutcome LoadScript(const QString& hostPath) {
  // A name with a NUL in it would name another file to the host.
  if (hostPath.isEmpty() || hostPath.contains(QChar(0))) {
    return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Open, 0);
  }
  QFile file(hostPath);
  errno = 0;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Open, errno);
  }

  // Reads until one byte past the 25th line end, which tells whether more
  // lines follow, or to the end of the file. The buffer doubles when full.
  QByteArray bytes(kFirstReadSize, Qt::Uninitialized);
  qsizetype filled = 0;
  ScriptLineSplitter splitter;
  bool hasMoreLines = false;
  for (;;) {
    if (filled == bytes.size()) {
      bytes.resize(filled + std::min(filled, kLargestReadSize));
    }
    qsizetype room = bytes.size() - filled;
    if (!splitter.isComplete()) {
      if (filled >= kLargestHeadSize) {
        return ScriptFileErrorOf(ScriptFileErrorNumber::kOutOfMemory);
      }
      room = std::min(room, kLargestHeadSize - filled);
    }
    errno = 0;
    const qint64 count = file.read(bytes.data() + filled, room);
    const int readError = errno;
    if (count < 0) {
      return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Transfer, readError);
    }
    const qsizetype used = splitter.scan(QByteArrayView(bytes.constData() + filled, count));
    filled += count;
    if (used < count) {
      hasMoreLines = true;
      break;
    }
    // QFile reads until the room is full or the file ends, so a short read
    // that set no error is the end; one cut short by an error reads again
    // and fails.
    if (count == 0 || (count < room && readError == 0)) {
      splitter.finish();
      break;
    }
  }
  if (splitter.lineCount() < kScriptLineCount) {
    return ScriptFileErrorOf(ScriptFileErrorNumber::kInputPastEndOfFile);
  }

  // Unused lines all share the one placeholder text instead of a copy each.
  static const QByteArray placeholder = kEmptyLineText.toLatin1();
  LoadedScript loaded;
  for (int i = 0; i < kScriptLineCount; ++i) {
    const ScriptLineSplitter::Span span = splitter.line(i);
    const QByteArrayView line = QByteArrayView(bytes).sliced(span.begin, span.end - span.begin);
    loaded.lines[static_cast<std::size_t>(i)] =
        line == placeholder ? kEmptyLineText : DecodeWindows1252(line);
  }
  loaded.hasMoreLines = hasMoreLines;
  return loaded;
}
