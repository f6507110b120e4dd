/*
 * Turns Qt key events, mouse buttons and wheel turns into the game's key names, and checks whether
 * a typed key word is one the game accepts. GameKeyName searches the keypad table first when the
 * keypad modifier is set, then the main table, then falls back to the lower-cased character for
 * printable ASCII. IsKnownGameKey goes the other way: it accepts single ASCII characters,
 * four-character hex codes, numbered joy and aux keys, and the words in kGameKeyWords. Each table
 * is searched in order, and the first matching row wins.
 */
#include "game/game_key_names.h"

#include <algorithm>
#include <array>

namespace {

// One table row: a Qt key code and the game name for it; several codes may share one name.
struct QtKeyName {
  int qtKey;
  const char* name;
};

// Keys away from the keypad. The game names a key by its place on a US keyboard, so a
// shifted symbol is the key it is typed on ("!" is the "1" key).
constexpr std::array kMainKeys{
    QtKeyName{Qt::Key_Tab, "tab"},
    QtKeyName{Qt::Key_Backtab, "tab"},
    QtKeyName{Qt::Key_Return, "enter"},
    QtKeyName{Qt::Key_Enter, "enter"},
    QtKeyName{Qt::Key_Escape, "escape"},
    QtKeyName{Qt::Key_Space, "space"},
    QtKeyName{Qt::Key_Backspace, "backspace"},
    QtKeyName{Qt::Key_Up, "uparrow"},
    QtKeyName{Qt::Key_Down, "downarrow"},
    QtKeyName{Qt::Key_Left, "leftarrow"},
    QtKeyName{Qt::Key_Right, "rightarrow"},
    QtKeyName{Qt::Key_Alt, "alt"},
    QtKeyName{Qt::Key_AltGr, "alt"},
    QtKeyName{Qt::Key_Control, "ctrl"},
    QtKeyName{Qt::Key_Shift, "shift"},
    QtKeyName{Qt::Key_CapsLock, "capslock"},
    QtKeyName{Qt::Key_F1, "f1"},
    QtKeyName{Qt::Key_F2, "f2"},
    QtKeyName{Qt::Key_F3, "f3"},
    QtKeyName{Qt::Key_F4, "f4"},
    QtKeyName{Qt::Key_F5, "f5"},
    QtKeyName{Qt::Key_F6, "f6"},
    QtKeyName{Qt::Key_F7, "f7"},
    QtKeyName{Qt::Key_F8, "f8"},
    QtKeyName{Qt::Key_F9, "f9"},
    QtKeyName{Qt::Key_F10, "f10"},
    QtKeyName{Qt::Key_F11, "f11"},
    QtKeyName{Qt::Key_F12, "f12"},
    QtKeyName{Qt::Key_Insert, "ins"},
    QtKeyName{Qt::Key_Delete, "del"},
    QtKeyName{Qt::Key_PageDown, "pgdn"},
    QtKeyName{Qt::Key_PageUp, "pgup"},
    QtKeyName{Qt::Key_Home, "home"},
    QtKeyName{Qt::Key_End, "end"},
    QtKeyName{Qt::Key_Pause, "pause"},
    QtKeyName{Qt::Key_Semicolon, "semicolon"},
    QtKeyName{Qt::Key_Colon, "semicolon"},
    QtKeyName{Qt::Key_Exclam, "1"},
    QtKeyName{Qt::Key_At, "2"},
    QtKeyName{Qt::Key_NumberSign, "3"},
    QtKeyName{Qt::Key_Dollar, "4"},
    QtKeyName{Qt::Key_Percent, "5"},
    QtKeyName{Qt::Key_AsciiCircum, "6"},
    QtKeyName{Qt::Key_Ampersand, "7"},
    QtKeyName{Qt::Key_Asterisk, "8"},
    QtKeyName{Qt::Key_ParenLeft, "9"},
    QtKeyName{Qt::Key_ParenRight, "0"},
    QtKeyName{Qt::Key_Underscore, "-"},
    QtKeyName{Qt::Key_Plus, "="},
    QtKeyName{Qt::Key_BraceLeft, "["},
    QtKeyName{Qt::Key_BraceRight, "]"},
    QtKeyName{Qt::Key_Bar, "\\"},
    QtKeyName{Qt::Key_QuoteDbl, "'"},
    QtKeyName{Qt::Key_Less, ","},
    QtKeyName{Qt::Key_Greater, "."},
    QtKeyName{Qt::Key_Question, "/"},
    QtKeyName{Qt::Key_AsciiTilde, "`"},
};

// Keys of the numeric keypad (Qt reports them with the keypad modifier). The game
// names them by place whether Num Lock is on or off.
constexpr std::array kKeypadKeys{
    QtKeyName{Qt::Key_Home, "kp_home"},        QtKeyName{Qt::Key_7, "kp_home"},
    QtKeyName{Qt::Key_Up, "kp_uparrow"},       QtKeyName{Qt::Key_8, "kp_uparrow"},
    QtKeyName{Qt::Key_PageUp, "kp_pgup"},      QtKeyName{Qt::Key_9, "kp_pgup"},
    QtKeyName{Qt::Key_Left, "kp_leftarrow"},   QtKeyName{Qt::Key_4, "kp_leftarrow"},
    QtKeyName{Qt::Key_Clear, "kp_5"},          QtKeyName{Qt::Key_5, "kp_5"},
    QtKeyName{Qt::Key_Right, "kp_rightarrow"}, QtKeyName{Qt::Key_6, "kp_rightarrow"},
    QtKeyName{Qt::Key_End, "kp_end"},          QtKeyName{Qt::Key_1, "kp_end"},
    QtKeyName{Qt::Key_Down, "kp_downarrow"},   QtKeyName{Qt::Key_2, "kp_downarrow"},
    QtKeyName{Qt::Key_PageDown, "kp_pgdn"},    QtKeyName{Qt::Key_3, "kp_pgdn"},
    QtKeyName{Qt::Key_Enter, "kp_enter"},      QtKeyName{Qt::Key_Return, "kp_enter"},
    QtKeyName{Qt::Key_Insert, "kp_ins"},       QtKeyName{Qt::Key_0, "kp_ins"},
    QtKeyName{Qt::Key_Delete, "kp_del"},       QtKeyName{Qt::Key_Period, "kp_del"},
    QtKeyName{Qt::Key_Comma, "kp_del"},        QtKeyName{Qt::Key_Slash, "kp_slash"},
    QtKeyName{Qt::Key_Minus, "kp_minus"},      QtKeyName{Qt::Key_Plus, "kp_plus"},
    QtKeyName{Qt::Key_NumLock, "kp_numlock"},  QtKeyName{Qt::Key_Asterisk, "kp_star"},
    QtKeyName{Qt::Key_Equal, "kp_equals"},
};

// Every key name the game knows besides single characters and "0x" codes (GAME.md
// list, as the original game spells them; compared ignoring case).
constexpr std::array kGameKeyWords{
    "tab",        "enter",        "escape",       "space",      "backspace",
    "uparrow",    "downarrow",    "leftarrow",    "rightarrow", "alt",
    "ctrl",       "shift",        "command",      "capslock",   "f1",
    "f2",         "f3",           "f4",           "f5",         "f6",
    "f7",         "f8",           "f9",           "f10",        "f11",
    "f12",        "ins",          "del",          "pgdn",       "pgup",
    "home",       "end",          "mouse1",       "mouse2",     "mouse3",
    "mouse4",     "mouse5",       "mwheelup",     "mwheeldown", "kp_home",
    "kp_uparrow", "kp_pgup",      "kp_leftarrow", "kp_5",       "kp_rightarrow",
    "kp_end",     "kp_downarrow", "kp_pgdn",      "kp_enter",   "kp_ins",
    "kp_del",     "kp_slash",     "kp_minus",     "kp_plus",    "kp_numlock",
    "kp_star",    "kp_equals",    "pause",        "semicolon",
};

// Returns the name of the first row whose code matches, or an empty string. Callers read an empty
// result as "no name", so a row must not have an empty name.
template <std::size_t N>
QString NameIn(const std::array<QtKeyName, N>& table, int qtKey) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [qtKey](const QtKeyName& row) { return row.qtKey == qtKey; });
  return found == table.end() ? QString() : QString::fromLatin1(found->name);
}

// Accepts the stem, in any case, followed by a number from 1 to last with no leading zero. With
// stem joy and last 32, "JOY12" passes, but "joy", "joy0", "joy05" and "joy33" fail.
bool IsNumberedKey(QStringView word, QStringView stem, int last) {
  if (!word.startsWith(stem, Qt::CaseInsensitive) || word.size() == stem.size()) {
    return false;
  }
  const QStringView digits = word.mid(stem.size());
  // The digits are never empty here, because the word is longer than the stem.
  if (digits.front() == u'0') {
    return false;
  }
  bool isNumber = false;
  const int number = digits.toInt(&isNumber);
  return isNumber && number >= 1 && number <= last;
}

// Exactly "0x" or "0X" followed by two hex digits of either case, e.g. 0x1F; any other length is
// refused.
bool IsHexKeyCode(QStringView word) {
  if (word.size() != 4 || word[0] != u'0' || (word[1] != u'x' && word[1] != u'X')) {
    return false;
  }
  return std::all_of(word.begin() + 2, word.end(), [](QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
  });
}

}  // namespace

QString GameKeyName(int qtKey, Qt::KeyboardModifiers modifiers) {
  // Keypad names win for keypad events, so Enter with the keypad modifier gives kp_enter. Keys
  // missing from the keypad table fall through to the main table.
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    const QString keypadName = NameIn(kKeypadKeys, qtKey);
    if (!keypadName.isEmpty()) {
      return keypadName;
    }
  }
  const QString name = NameIn(kMainKeys, qtKey);
  if (!name.isEmpty()) {
    return name;
  }
  // Printable ASCII: Qt's code is the character, letters in upper case.
  if (qtKey > 0x20 && qtKey < 0x7f) {
    // E.g. Qt::Key_A (0x41) becomes "a". Space is below the range here, but the main table has
    // already named it.
    return QString(QChar(qtKey)).toLower();
  }
  return {};
}

// Left, right, middle, back and forward map to mouse1 to mouse5; any other button gets an empty
// name.
QString GameMouseButtonName(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return QStringLiteral("mouse1");
    case Qt::RightButton:
      return QStringLiteral("mouse2");
    case Qt::MiddleButton:
      return QStringLiteral("mouse3");
    case Qt::BackButton:
      return QStringLiteral("mouse4");
    case Qt::ForwardButton:
      return QStringLiteral("mouse5");
    default:
      return {};
  }
}

// Only the sign counts: deltas of 120 and of 1 both give mwheelup.
QString GameWheelName(int angleDeltaY) {
  if (angleDeltaY > 0) {
    return QStringLiteral("mwheelup");
  }
  if (angleDeltaY < 0) {
    return QStringLiteral("mwheeldown");
  }
  return {};
}

bool IsKnownGameKey(QStringView keyWord) {
  // Checked first, so one-character words never reach the name list. The character 0 is refused.
  if (keyWord.size() == 1) {
    // Any single character is the key of that code; one above 0x7F names none.
    return keyWord[0].unicode() > 0 && keyWord[0].unicode() <= 0x7f;
  }
  // Hex codes are accepted before the names are consulted, so "0x41" passes without being listed.
  if (IsHexKeyCode(keyWord)) {
    return true;
  }
  // Accepts joy1 to joy32 and aux1 to aux16.
  if (IsNumberedKey(keyWord, u"joy", 32) || IsNumberedKey(keyWord, u"aux", 16)) {
    return true;
  }
  // Case is ignored here, so "CTRL" and "Kp_Enter" pass.
  return std::any_of(kGameKeyWords.begin(), kGameKeyWords.end(), [keyWord](const char* name) {
    return keyWord.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
  });
}
