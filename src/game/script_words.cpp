#include "game/script_words.h"

namespace {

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
  commands.append({text.mid(start), false});
  return commands;
}

QList<QStringView> SplitBufferCommands(QStringView text) {
  QList<QStringView> commands;
  bool inQuotes = false;
  qsizetype start = 0;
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

QList<ScriptWord> SplitScriptWords(QStringView command) {
  QList<ScriptWord> words;
  qsizetype at = 0;
  const qsizetype end = command.size();
  while (true) {
    // Blanks and comments before the next word.
    while (true) {
      while (at < end && IsBlank(command[at])) {
        ++at;
      }
      if (at >= end) {
        return words;
      }
      if (!StartsComment(command, at)) {
        break;
      }
      if (command[at + 1] == u'/') {
        return words;
      }
      const qsizetype close = command.indexOf(u"*/", at + 2);
      if (close < 0) {
        return words;
      }
      at = close + 2;
    }
    ScriptWord word;
    if (command[at] == u'"') {
      word.quoted = true;
      const qsizetype close = command.indexOf(u'"', at + 1);
      const qsizetype stop = close < 0 ? end : close;
      word.text = command.mid(at + 1, stop - at - 1).toString();
      words.append(word);
      if (close < 0) {
        return words;
      }
      at = close + 1;
      continue;
    }
    const qsizetype start = at;
    while (at < end && !IsBlank(command[at]) && command[at] != u'"' &&
           !StartsComment(command, at)) {
      ++at;
    }
    word.text = command.mid(start, at - start).toString();
    if (at < end && StartsComment(command, at)) {
      word.cutByComment = command.mid(at, 2).toString();
    }
    words.append(word);
  }
}

QString JoinScriptWords(const QList<ScriptWord>& words, qsizetype from) {
  QString joined;
  for (qsizetype i = from; i < words.size(); ++i) {
    if (i > from) {
      joined += u' ';
    }
    joined += words[i].text;
  }
  return joined;
}
