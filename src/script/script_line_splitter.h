#pragma once

#include "script/script_document.h"

#include <QByteArrayView>

#include <array>

// Finds the first 25 lines of a script while its bytes arrive, and whether
// anything follows them, so a load reads no further than it must. A line ends
// at CR LF, LF or a lone CR; a last line without a line end still counts.
class ScriptLineSplitter final {
 public:
  // Looks at the bytes of `data` that the last call did not see; `data` holds
  // every byte read so far, from the start of the file.
  void scan(QByteArrayView data);
  // Call once the file has no more bytes.
  void finish();

  // The first 25 lines and whether more follows are known, or the file ended.
  bool isDone() const { return done_; }
  int lineCount() const { return lineCount_; }
  // Anything, even an empty line, follows the line end of line 25.
  bool hasMoreLines() const { return hasMoreLines_; }
  // Line `index` (0-based) without its line end.
  QByteArrayView line(QByteArrayView data, int index) const {
    const Span& span = lines_[static_cast<std::size_t>(index)];
    return data.sliced(span.begin, span.end - span.begin);
  }

 private:
  struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
  };

  void endLine(qsizetype end) {
    lines_[static_cast<std::size_t>(lineCount_)] = {lineBegin_, end};
    ++lineCount_;
  }

  std::array<Span, kScriptLineCount> lines_{};
  int lineCount_ = 0;
  qsizetype lineBegin_ = 0;
  qsizetype position_ = 0;
  // The byte before position_ was a CR that ended a line: an LF here is the
  // rest of that line end.
  bool afterCr_ = false;
  bool hasMoreLines_ = false;
  bool done_ = false;
};
