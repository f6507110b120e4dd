/*
 * Cuts script text as the game does: the two split functions break a line at semicolons outside
 * double quotes, and SplitScriptWords or FirstScriptWord read one command word by word through
 * ReadScriptWord, which advances a shared position past blanks and comments. Results are views
 * into the caller's text.
 */
#include "game/script_words.h"

namespace {

// Control characters, the space and everything above 0x7F all separate words.
bool IsBlank(QChar c) {
  return c.unicode() <= u' ' || c.unicode() > 0x7f;
}

bool StartsComment(QStringView text, qsizetype at) {
  return text[at] == u'/' && at + 1 < text.size() && (text[at + 1] == u'/' || text[at + 1] == u'*');
}

}  // namespace

QList<ScriptCommand> SplitScriptCommands(QStringView text) {
  QList<ScriptCommand> commands;
  bool inQuotes = false;
  qsizetype start = 0;
  // Only "//" stops the split: `a;b // c;d` gives "a" (ended at a semicolon) and "b // c;d".
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar c = text[at];
    if (c == u'"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes && c == u'/' && at + 1 < text.size() && text[at + 1] == u'/') {
      // The comment stays with its command: the words end there.
      break;
    } else if (!inQuotes && c == u';') {
      commands.append({text.mid(start, at - start), true});
      start = at + 1;
    }
  }
  // Always appended, so an empty text yields one empty command.
  commands.append({text.mid(start), false});
  return commands;
}

QList<QStringView> SplitBufferCommands(QStringView text) {
  QList<QStringView> commands;
  bool inQuotes = false;
  qsizetype start = 0;
  // Comments do not stop this split: `a // x;y` gives "a // x" and "y".
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at] == u'"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes && text[at] == u';') {
      commands.append(text.mid(start, at - start));
      start = at + 1;
    }
  }
  commands.append(text.mid(start));
  return commands;
}

namespace {

// Reads the word at or after `at` into `word` and moves `at` past it; false when the
// command has no more words.
bool ReadScriptWord(QStringView command, qsizetype& at, ScriptWord& word) {
  const qsizetype end = command.size();
  // Blanks and comments before the word.
  while (true) {
    while (at < end && IsBlank(command[at])) {
      ++at;
    }
    if (at >= end) {
      return false;
    }
    if (!StartsComment(command, at)) {
      break;
    }
    if (command[at + 1] == u'/') {
      at = end;
      return false;
    }
    const qsizetype close = command.indexOf(u"*/", at + 2);
    if (close < 0) {
      at = end;
      return false;
    }
    at = close + 2;
  }
  if (command[at] == u'"') {
    const qsizetype close = command.indexOf(u'"', at + 1);
    const qsizetype stop = close < 0 ? end : close;
    word = {command.mid(at + 1, stop - at - 1), true, {}};
    at = close < 0 ? end : close + 1;
    return true;
  }
  const qsizetype start = at;
  // Also stops at a double quote: `a"b c"` reads as "a", then the quoted "b c".
  while (at < end && !IsBlank(command[at]) && command[at] != u'"' && !StartsComment(command, at)) {
    ++at;
  }
  const bool cut = at < end && StartsComment(command, at);
  word = {command.mid(start, at - start), false, cut ? command.mid(at, 2) : QStringView()};
  if (cut && command[at + 1] == u'/') {
    at = end;
  }
  return true;
}

}  // namespace

QList<ScriptWord> SplitScriptWords(QStringView command) {
  QList<ScriptWord> words;
  qsizetype at = 0;
  ScriptWord word;
  while (ReadScriptWord(command, at, word)) {
    words.append(word);
  }
  return words;
}

QStringView FirstScriptWord(QStringView command) {
  qsizetype at = 0;
  ScriptWord word;
  return ReadScriptWord(command, at, word) ? word.text : QStringView();
}

QString JoinScriptWords(const QList<ScriptWord>& words, qsizetype from) {
  QString joined;
  qsizetype size = 0;
  for (qsizetype i = from; i < words.size(); ++i) {
    // A from at or past the end gives an empty text; quotes are not restored.
    size += words[i].text.size() + 1;
  }
  joined.reserve(size);
  for (qsizetype i = from; i < words.size(); ++i) {
    if (i > from) {
      joined += u' ';
    }
    joined += words[i].text;
  }
  return joined;
}
