/*
 * Splits arriving file bytes into the first 25 lines. Positions stay absolute across calls through
 * position_, lineBegin_ and afterCr_, so a CR LF split between two reads still counts as one line
 * end.
 */
#include "script/script_line_splitter.h"

#include <cstring>

qsizetype ScriptLineSplitter::scan(QByteArrayView bytes) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* next = begin;
  while (next != end) {
    // The LF of a CR LF begun earlier is consumed here even after the 25th line, so scan counts it
    // as used.
    if (afterCr_) {
      afterCr_ = false;
      if (*next == '\n') {
        ++next;
        lineBegin_ = position_ + (next - begin);
        continue;
      }
    }
    if (lineCount_ == kScriptLineCount) {
      break;
    }
    // The first LF, then a CR before it: most lines end with LF or CR LF.
    const auto* const lf = static_cast<const char*>(std::memchr(next, '\n', end - next));
    const char* const lineEndLimit = lf != nullptr ? lf : end;
    const auto* const cr = static_cast<const char*>(std::memchr(next, '\r', lineEndLimit - next));
    const char* const lineEnd = cr != nullptr ? cr : lf;
    if (lineEnd == nullptr) {
      next = end;
      break;
    }
    lines_[static_cast<std::size_t>(lineCount_)] = {lineBegin_, position_ + (lineEnd - begin)};
    ++lineCount_;
    afterCr_ = *lineEnd == '\r';
    next = lineEnd + 1;
    lineBegin_ = position_ + (next - begin);
  }
  position_ += next - begin;
  return next - begin;
}

void ScriptLineSplitter::finish() {
  // A last line without a line end counts only if it holds bytes; a file ending in CR LF, or an
  // empty file, adds no line here.
  if (lineCount_ < kScriptLineCount && position_ > lineBegin_) {
    lines_[static_cast<std::size_t>(lineCount_)] = {lineBegin_, position_};
    ++lineCount_;
  }
  afterCr_ = false;
  finished_ = true;
}
