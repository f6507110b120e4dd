#include "script/script_line_splitter.h"

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZORVANDEL_LINE_END_SSE2 1
#endif

namespace {

bool IsLineEnd(char byte) {
  return byte == '\r' || byte == '\n';
}

// Sets the high bit of each byte of x that is zero, and no other bit.
constexpr std::uint64_t ZeroBytes(std::uint64_t x) {
  constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
  return ~(((x & kLowBits) + kLowBits) | x | kLowBits);
}

// The first CR or LF in [from, end), or end; sixteen bytes at a time where
// the processor compares that many at once, else eight.
const char* FindLineEnd(const char* from, const char* end) {
#ifdef ZORVANDEL_LINE_END_SSE2
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; end - from >= 16; from += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const int lineEnds =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
    if (lineEnds != 0) {
      return from + std::countr_zero(static_cast<unsigned>(lineEnds));
    }
  }
#endif
  static_assert(std::endian::native == std::endian::little ||
                std::endian::native == std::endian::big);
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  for (; end - from >= 8; from += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, from, sizeof word);
    const std::uint64_t lineEnds =
        ZeroBytes(word ^ (kOnes * '\r')) | ZeroBytes(word ^ (kOnes * '\n'));
    if (lineEnds != 0) {
      // The first byte in memory is the lowest of the word on a little-endian
      // machine, the highest on a big-endian one.
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(lineEnds)
                                                                 : std::countl_zero(lineEnds);
      return from + bit / 8;
    }
  }
  while (from != end && !IsLineEnd(*from)) {
    ++from;
  }
  return from;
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
