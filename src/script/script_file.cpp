#include "script/script_file.h"

#include "platform/file_reader.h"
#include "script/code_page.h"
#include "script/script_file_error.h"
#include "script/script_line_splitter.h"

#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <variant>

namespace {

// A script of 25 ordinary lines fits the first read; a longer line or more
// lines make the reads grow, so a huge file costs no more than it must.
constexpr qsizetype kFirstReadSize = 4096;
constexpr qsizetype kLargestReadSize = qsizetype{1} << 20;

QByteArray ScriptBytes(const ScriptDocument& document) {
  qsizetype size = 0;
  for (const QString& line : document) {
    size += line.size() + 2;
  }
  QByteArray bytes;
  bytes.reserve(size);
  for (const QString& line : document) {
    bytes += EncodeWindows1252(line);
    bytes += "\r\n";
  }
  return bytes;
}

// A script holds the placeholder line many times over: those lines share the
// one constant text, and any other line equal to an earlier one shares that
// line's text, so a load makes no more strings than the script has different
// lines.
void DecodeLines(const ScriptLineSplitter& splitter, QByteArrayView bytes, ScriptDocument& lines) {
  static const QByteArray placeholder = kEmptyLineText.toLatin1();
  std::array<QByteArrayView, kScriptLineCount> lineBytes;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QByteArrayView line = lineBytes[i] = splitter.line(bytes, static_cast<int>(i));
    if (line == placeholder) {
      lines[i] = kEmptyLineText;
      continue;
    }
    const auto earlierEnd = lineBytes.begin() + static_cast<std::ptrdiff_t>(i);
    const auto* const earlier = std::find(lineBytes.begin(), earlierEnd, line);
    lines[i] = earlier != earlierEnd ? lines[static_cast<std::size_t>(earlier - lineBytes.begin())]
                                     : DecodeWindows1252(line);
  }
}

}  // namespace

LoadOutcome LoadScript(const QString& hostPath) {
  if (hostPath.isEmpty()) {
    return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Open, 0);
  }
  FileReader file(hostPath);
  if (!file.isOpen()) {
    return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Open, file.systemError());
  }

  // The first read goes to the stack; only a script longer than that moves to
  // the heap, whose reads double up to the largest read size.
  std::array<char, kFirstReadSize> firstBlock;
  QByteArray heap;
  char* data = firstBlock.data();
  qsizetype capacity = kFirstReadSize;
  qsizetype filled = 0;
  ScriptLineSplitter splitter;
  while (!splitter.isDone()) {
    if (filled == capacity) {
      const qsizetype growth = std::min<qsizetype>(capacity, kLargestReadSize);
      heap.resize(capacity + growth);
      if (data == firstBlock.data()) {
        std::memcpy(heap.data(), firstBlock.data(), static_cast<std::size_t>(filled));
      }
      data = heap.data();
      capacity += growth;
    }
    const qint64 count = file.read(data + filled, capacity - filled);
    if (count < 0) {
      return ScriptFileErrorFor(hostPath, FileAccess::Read, FileStep::Transfer, file.systemError());
    }
    if (count == 0) {
      splitter.finish();
      break;
    }
    filled += count;
    splitter.scan(QByteArrayView(data, filled));
  }
  if (splitter.lineCount() < kScriptLineCount) {
    return ScriptFileErrorOf(ScriptFileErrorNumber::kInputPastEndOfFile);
  }

  LoadOutcome outcome(std::in_place_type<LoadedScript>);
  LoadedScript& loaded = std::get<LoadedScript>(outcome);
  DecodeLines(splitter, QByteArrayView(data, filled), loaded.lines);
  loaded.hasMoreLines = splitter.hasMoreLines();
  return outcome;
}

std::optional<ScriptFileError> SaveScript(const QString& hostPath, const ScriptDocument& document) {
  if (hostPath.isEmpty()) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Open, 0);
  }
  const QByteArray bytes = ScriptBytes(document);

  // Unbuffered, so the one write below reaches the temporary file at once and
  // its outcome is known here; commit() would flush a buffer and ignore a
  // failure of that flush.
  QSaveFile file(hostPath);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Open, errno);
  }
  errno = 0;
  const qint64 written = file.write(bytes);
  if (written != bytes.size()) {
    // On a full disk a write can stop short with no error that commit() would
    // see, so the cause is taken now and the temporary file is dropped.
    const ScriptFileError error =
        ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Transfer, errno);
    file.cancelWriting();
    file.commit();
    return error;
  }
  errno = 0;
  if (!file.commit()) {
    return ScriptFileErrorFor(hostPath, FileAccess::Write, FileStep::Replace, errno);
  }
  return std::nullopt;
}
