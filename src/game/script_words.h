#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How the game cuts script text into commands and words (its command buffer and
// tokenizer), for checking what a line will do.

// One command of a line and how it ended.
struct ScriptCommand {
  QStringView text;
  bool endsAtSemicolon = false;
};

// One word of a command as the game reads it: a piece of the command's text.
struct ScriptWord {
  QStringView text;
  bool quoted = false;
  // "//" or "/*" when the word ran straight into one, which the game takes for the
  // start of a comment; empty otherwise.
  QStringView cutByComment;
};

// The commands of a text: split at ";" outside double quotes, but not after a "//"
// outside quotes, which starts a comment to the end of the text.
QList<ScriptCommand> SplitScriptCommands(QStringView text);

// The commands the original game's buffer makes of a line: split at ";" outside
// double quotes only, comments included, as the buffer counts their length.
QList<QStringView> SplitBufferCommands(QStringView text);

// The words of one command. Blanks are any character up to the space and any above
// 0x7F outside quotes; a quoted text is one word without its quotes; "//" ends the
// command and "/*" skips to "*/".
QList<ScriptWord> SplitScriptWords(QStringView command);

// The first word of a command, as SplitScriptWords would give it.
QStringView FirstScriptWord(QStringView command);

// Words from the given index on, joined with single blanks, as `set` and `bind` store them.
QString JoinScriptWords(const QList<ScriptWord>& words, qsizetype from);
