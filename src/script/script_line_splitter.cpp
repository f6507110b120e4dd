#include "script/script_line_splitter.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

// The first CR or LF in [from, end), or end. Eight bytes at a time where none
// of them is below 14: CR (13) and LF (10) are, and few other bytes of a script.
const char* FindLineEnd(const char* from, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  while (from != end) {
    if (end - from >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, from, sizeof word);
      if (((word - kOnes * 14) & ~word & kHighBits) == 0) {
        from += 8;
        continue;
      }
    }
    if (IsLineEnd(*from)) {
      return from;
    }
    ++from;
  }
  return end;
}

}  // namespace

void ScriptLineSplitter::scan(QByteArrayView data) {
  // Locals rather than members in the loops: the compiler must assume that a
  // store through a char pointer may change any member.
  const char* const bytes = data.data();
  const qsizetype size = data.size();
  qsizetype position = position_;
  while (!done_ && position < size) {
    if (afterCr_) {
      afterCr_ = false;
      if (bytes[position] == '\n') {
        lineBegin_ = ++position;
        continue;
      }
    }
    if (lineCount_ == kScriptLineCount) {
      // One byte past the 25th line end is all it takes to know a save drops lines.
      hasMoreLines_ = true;
      done_ = true;
      break;
    }
    const qsizetype end = FindLineEnd(bytes + position, bytes + size) - bytes;
    position = end;
    if (end == size) {
      break;
    }
    endLine(end);
    afterCr_ = bytes[end] == '\r';
    lineBegin_ = ++position;
  }
  position_ = position;
}

void ScriptLineSplitter::finish() {
  if (!done_ && lineCount_ < kScriptLineCount && position_ > lineBegin_) {
    endLine(position_);
  }
  done_ = true;
}

QByteArrayView ScriptLineSplitter::line(QByteArrayView data, int index) const {
  const Span& span = lines_[static_cast<std::size_t>(index)];
  return data.sliced(span.begin, span.end - span.begin);
}

void ScriptLineSplitter::endLine(qsizetype end) {
  lines_[static_cast<std::size_t>(lineCount_)] = {lineBegin_, end};
  ++lineCount_;
}
