/*
 * Splits text into runs the way the game draws colour codes: a caret followed by any character
 * other than a caret sets the colour, and both characters are hidden. SplitColourCodes walks the
 * text once, collecting shown characters and closing a run at each code and at the end.
 * HasColourCode uses the same test and stops at the first code.
 */
#include "game/colour_codes.h"

#include <array>

namespace {

constexpr QChar kColourEscape = u'^';
constexpr quint32 kWhite = 0xffffffffu;

// The game's eight colours, picked by ((character - '0') & 7).
constexpr std::array<quint32, 8> kGameColours{
    0xff000000u,  // 0 black
    0xffff0000u,  // 1 red
    0xff00ff00u,  // 2 green
    0xffffff00u,  // 3 yellow
    0xff0000ffu,  // 4 blue
    0xff00ffffu,  // 5 cyan
    0xffff00ffu,  // 6 magenta
    kWhite,       // 7 white
};

// The original game takes "^" and any character but another "^" as a code.
bool IsColourCodeAt(QStringView text, qsizetype at) {
  // "^^1" shows one "^" and then turns red: the first caret is text, the second starts a code.
  return text[at] == kColourEscape && at + 1 < text.size() && text[at + 1] != kColourEscape;
}

quint32 ColourOfCode(QChar code) {
  // Only the low three bits of the offset from '0' count: '9' gives 9 & 7 = 1, red, and 'a' gives
  // 49 & 7 = 1, red too.
  return kGameColours[static_cast<std::size_t>((code.unicode() - u'0') & 7)];
}

}  // namespace

QList<ColouredText> SplitColourCodes(QStringView text) {
  QList<ColouredText> runs;
  quint32 colour = kWhite;
  QString shown;
  const auto endRun = [&runs, &shown, &colour] {
    if (shown.isEmpty()) {
      return;
    }
    // Neighbouring runs of one colour merge, so "^1a^1b" gives one red run "ab".
    if (!runs.isEmpty() && runs.back().colour == colour) {
      runs.back().text += shown;
    } else {
      runs.append({shown, colour});
    }
    shown.clear();
  };
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (IsColourCodeAt(text, at)) {
      endRun();
      colour = ColourOfCode(text[at + 1]);
      // Skips the code character as well as the caret.
      ++at;
    } else {
      shown += text[at];
    }
  }
  endRun();
  return runs;
}

bool HasColourCode(QStringView text) {
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (IsColourCodeAt(text, at)) {
      return true;
    }
  }
  return false;
}
