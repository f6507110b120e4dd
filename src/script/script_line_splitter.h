#pragma once

#include "script/script_document.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <array>

// Finds the first 25 lines of a script while its bytes arrive from the start
// of the file, and where whatever follows them begins. A line ends at CR LF,
// LF or a lone CR; a last line without a line end counts once the file ends.
class ScriptLineSplitter final {
 public:
  // Where a line lies in the file, without its line end.
  struct Span {
    qint64 begin = 0;
    qint64 end = 0;
  };

  // Looks at the next bytes of the file. Returns how many of them belong to
  // the first 25 lines and their line ends; any bytes after that many follow
  // the 25th line end.
  qsizetype scan(QByteArrayView bytes);
  // Call once the file has no more bytes.
  void finish();

  // The 25th line end has been seen whole (the LF of a CR LF included), or
  // the file ended.
  bool isComplete() const { return finished_ || (lineCount_ == kScriptLineCount && !afterCr_); }
  int lineCount() const { return lineCount_; }
  // Line `index` (0-based).
  Span line(int index) const { return lines_[static_cast<std::size_t>(index)]; }

 private:
  std::array<Span, kScriptLineCount> lines_{};
  int lineCount_ = 0;
  qint64 position_ = 0;  // bytes of the file seen so far
  qint64 lineBegin_ = 0;
  // The last byte seen was a CR that ended a line: an LF now is the rest of
  // that line end.
  bool afterCr_ = false;
  bool finished_ = false;
};
