/*
 * Builds the two lines of a key function: the bind line makes a key run a numbered variable
 * through vstr, and the set line stores a console command with its value in that variable. The
 * words for each kind come from WordsOf. The three named builders only pass their kind on to
 * BuildKeyFunctionLines.
 */
#include "builders/key_function_lines.h"

namespace {

struct KindWords {
  const char16_t* variableStem;
  const char16_t* consoleCommand;  // with its trailing blank
};

KindWords WordsOf(KeyFunctionKind kind) {
  switch (kind) {
    case KeyFunctionKind::RunSpeed:
      return {u"speed", u"g_speed "};
    case KeyFunctionKind::Gravity:
      return {u"grav", u"g_gravity "};
    case KeyFunctionKind::PlayerName:
      return {u"name", u"name "};
  }
  // A value outside the enum gets empty words, so the variable is just the number.
  return {u"", u""};
}

}  // namespace

KeyFunctionLines BuildKeyFunctionLines(KeyFunctionKind kind, int n, const QString& key,
                                       const QString& value, const QString& quote) {
  const KindWords words = WordsOf(kind);
  // Stem plus number, e.g. grav and 2 give grav2; n is not range-checked here.
  const QString variable = QString::fromUtf16(words.variableStem) + QString::number(n);
  // Key f, value 800, quote `"` and RunSpeed with n = 1 give bind f vstr speed1 and set speed1
  // "g_speed 800"; the key itself is not quoted.
  return {
      QStringLiteral("bind ") + key + QStringLiteral(" vstr ") + variable,
      QStringLiteral("set ") + variable + u' ' + quote + QString::fromUtf16(words.consoleCommand) +
          value + quote,
  };
}

KeyFunctionLines BuildRunSpeedLines(int n, const QString& key, const QString& value,
                                    const QString& quote) {
  return BuildKeyFunctionLines(KeyFunctionKind::RunSpeed, n, key, value, quote);
}

KeyFunctionLines BuildGravityLines(int n, const QString& key, const QString& value,
                                   const QString& quote) {
  return BuildKeyFunctionLines(KeyFunctionKind::Gravity, n, key, value, quote);
}

KeyFunctionLines BuildNameLines(int n, const QString& key, const QString& value,
                                const QString& quote) {
  return BuildKeyFunctionLines(KeyFunctionKind::PlayerName, n, key, value, quote);
}
