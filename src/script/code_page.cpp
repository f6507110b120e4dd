#include "script/code_page.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80 to 0x9F; the five that Windows-1252 leaves undefined keep the C1
// control of the same value so that every byte survives a load and a save.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kMissingCharacterByte = '?';

constexpr std::array<char16_t, 256> kCharacterOfByte = [] {
  std::array<char16_t, 256> characters{};
  for (std::size_t byte = 0; byte < characters.size(); ++byte) {
    characters[byte] =
        byte >= 0x80 && byte <= 0x9F ? kHighControlRange[byte - 0x80] : static_cast<char16_t>(byte);
  }
  return characters;
}();

bool IsInHighControlRange(char byte) {
  return static_cast<unsigned char>(byte) >= 0x80 && static_cast<unsigned char>(byte) <= 0x9F;
}

char ByteOf(char16_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<char>(character);
  }
  for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
    if (kHighControlRange[i] == character) {
      return static_cast<char>(0x80 + i);
    }
  }
  return kMissingCharacterByte;
}

}  // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
  // Where no byte lies in 0x80 to 0x9F, Windows-1252 is Latin-1, which Qt
  // converts fastest.
  if (std::none_of(bytes.begin(), bytes.end(), IsInHighControlRange)) {
    return QString::fromLatin1(bytes);
  }
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) {
    *out++ = QChar(kCharacterOfByte[static_cast<unsigned char>(byte)]);
  }
  return text;
}

QByteArray EncodeWindows1252(QStringView text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar character = text[i];
    // A character beyond the first 65536 is one character in two UTF-16 units,
    // and so one '?' in the file.
    if (character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
    }
    *out++ = ByteOf(character.unicode());
  }
  bytes.truncate(out - bytes.constData());
  return bytes;
}
