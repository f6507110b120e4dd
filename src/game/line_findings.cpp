/*
 * Checks one script line, or a saved script's size, and returns findings: each is an id and a
 * sentence saying what the game will do. CheckScriptLine first tests command lengths on the whole
 * line. It then splits the line into commands and words with the script_words helpers and sends
 * each command, by its first word, to the bind, set or seta check; any other command gets the name
 * check. After a bind, set or seta it also checks whether a ";" split a value the player meant as
 * one. All checks append to one list, so findings come out in command order, and some checks stop
 * after their first finding.
 */
#include "game/line_findings.h"

#include "game/game_key_names.h"
#include "game/script_words.h"

namespace {

// The game's command line holds 1023 characters; retail's command buffer 16,384
// bytes, Lilium Voyager's 128 KB.
constexpr qsizetype kGameCommandChars = 1023;
// Limits on the saved size in bytes, not characters.
constexpr qint64 kRetailScriptBytes = 16384;
constexpr qint64 kLiliumScriptBytes = 131072;

// Wraps text in double quotes for the sentences; quotes already inside the text are left as they
// are.
QString Quoted(QStringView text) {
  QString quoted;
  quoted.reserve(text.size() + 2);
  quoted += u'"';
  quoted += text;
  quoted += u'"';
  return quoted;
}

// A count as players read it: 1,023.
QString FormatCount(qint64 count) {
  // Inserts a comma every three digits from the right: 1023 becomes 1,023 and 131072 becomes
  // 131,072.
  QString digits = QString::number(count);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
    digits.insert(at, u',');
  }
  return digits;
}

// Whole-word comparison ignoring case: "BIND" matches bind.
bool IsWord(const ScriptWord& word, QStringView text) {
  return word.text.compare(text, Qt::CaseInsensitive) == 0;
}

// The variables the key functions and the photon jump bind their keys to.
bool IsBuiltVariable(QStringView name) {
  // rocketjump, or speed, grav or name followed by one digit from 1 to 3: Grav2 passes, while
  // speed4 and name fail.
  if (name.compare(u"rocketjump", Qt::CaseInsensitive) == 0) {
    return true;
  }
  if (name.isEmpty() || name.back() < u'1' || name.back() > u'3') {
    return false;
  }
  const QStringView stem = name.chopped(1);
  return stem.compare(u"speed", Qt::CaseInsensitive) == 0 ||
         stem.compare(u"grav", Qt::CaseInsensitive) == 0 ||
         stem.compare(u"name", Qt::CaseInsensitive) == 0;
}

// The console commands the key functions store for a key press; each takes one value.
bool IsKeyFunctionCommand(QStringView command) {
  // Only the first word is compared, so "g_speed 800" and "NAME x" both count.
  const QStringView first = FirstScriptWord(command);
  return first.compare(u"g_speed", Qt::CaseInsensitive) == 0 ||
         first.compare(u"g_gravity", Qt::CaseInsensitive) == 0 ||
         first.compare(u"name", Qt::CaseInsensitive) == 0;
}

// Ids are ASCII literals, read as Latin-1.
void Add(QList<LineFinding>& findings, const char* id, const QString& sentence) {
  findings.append({QString::fromLatin1(id), sentence});
}

// Reports only the first command longer than 1023 characters, then returns.
void CheckLength(QStringView line, QList<LineFinding>& findings) {
  const QList<QStringView> commands = SplitBufferCommands(line);
  for (const QStringView command : commands) {
    const qsizetype length = command.size();
    if (length <= kGameCommandChars) {
      continue;
    }
    // The sentence names the whole line when the line holds only one command.
    const QString subject = commands.size() == 1
                                ? QStringLiteral("This line is %1 characters long")
                                : QStringLiteral("A command in this line is %1 characters long");
    // rest counts the characters past the first 1,024. Length 1024 gives rest 0, the one-character
    // message. Length 1030 gives rest 6: the original game drops character 1,024 and runs the last
    // 6, while the other engine drops the last 7.
    const qsizetype rest = length - kGameCommandChars - 1;
    const QString effect =
        rest == 0 ? QStringLiteral("; the game reads %1 and drops the last one.")
                        .arg(FormatCount(kGameCommandChars))
                  : QStringLiteral(
                        "; the game reads %1: the original game drops character %2 and runs "
                        "the last %3 as a command of its own, cMod drops the last %4.")
                        .arg(FormatCount(kGameCommandChars), FormatCount(kGameCommandChars + 1),
                             FormatCount(rest), FormatCount(rest + 1));
    Add(findings, "line-too-long", subject.arg(FormatCount(length)) + effect);
    return;
  }
}

// `name` with more than one word, or with characters the game takes for blanks. The
// command is the text as the game reads it, outside quotes.
void CheckNameCommand(QStringView command, const QList<ScriptWord>& words,
                      QList<LineFinding>& findings) {
  // Only a command whose first word is name is checked.
  if (words.isEmpty() || !IsWord(words[0], u"name")) {
    return;
  }
  // More than two words means the game split the name at blanks: name a b gives the words name, a
  // and b.
  if (words.size() > 2) {
    Add(findings, "name-with-blanks",
        QStringLiteral("The original game keeps only the first word of a name: %1. Newer "
                       "engines keep %2.")
            .arg(Quoted(words[1].text), Quoted(JoinScriptWords(words, 1))));
  }
  // The offset just past the first occurrence of the command word, found ignoring case; the raw
  // text after it is scanned for characters the game treats as blanks.
  const qsizetype afterName =
      command.indexOf(words[0].text, 0, Qt::CaseInsensitive) + words[0].text.size();
  const QStringView written = command.mid(afterName).trimmed();
  QString skipped;
  bool inQuotes = false;
  // Each character above 0x7F outside quotes is collected once. A double quote switches quote
  // state, and nothing inside quotes is collected.
  for (const QChar c : written) {
    if (c == u'"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes && c.unicode() > 0x7f && !skipped.contains(c)) {
      skipped += c;
    }
  }
  if (!skipped.isEmpty()) {
    const QString kept = JoinScriptWords(words, 1);
    // With no words after name, the sentence says the name stays as it was.
    const QString effect =
        kept.isEmpty() ? QStringLiteral("the name stays as it was.")
                       : QStringLiteral("%1 becomes %2.").arg(Quoted(written), Quoted(kept));
    Add(findings, "name-not-ascii",
        QStringLiteral("The game reads %1 in a name as a blank: %2").arg(Quoted(skipped), effect));
  }
}

// Checks each name command in the text a key press runs, and stops after the first command that
// adds a finding.
void CheckNamesIn(QStringView runText, QList<LineFinding>& findings) {
  for (const QStringView command : SplitBufferCommands(runText)) {
    if (FirstScriptWord(command).compare(u"name", Qt::CaseInsensitive) != 0) {
      continue;
    }
    const qsizetype before = findings.size();
    CheckNameCommand(command, SplitScriptWords(command), findings);
    if (findings.size() > before) {
      return;
    }
  }
}

// A "//" or "/*" in the text a key press runs starts a comment there.
void CheckCommentIn(QStringView runText, QList<LineFinding>& findings) {
  // Both markers are searched for anywhere in the text.
  const qsizetype lineComment = runText.indexOf(u"//");
  const qsizetype blockComment = runText.indexOf(u"/*");
  if (lineComment < 0 && blockComment < 0) {
    return;
  }
  const qsizetype at = lineComment < 0    ? blockComment
                       : blockComment < 0 ? lineComment
                                          : qMin(lineComment, blockComment);
  // Only the text before the marker runs; when it is blank the key runs nothing.
  const QStringView kept = runText.left(at).trimmed();
  const QString effect = kept.isEmpty()
                             ? QStringLiteral("pressing the key runs nothing.")
                             : QStringLiteral("pressing the key runs only %1.").arg(Quoted(kept));
  Add(findings, "comment-in-value",
      QStringLiteral("The game reads %1 as the start of a comment: %2")
          .arg(Quoted(runText.mid(at, 2)), effect));
}

// Quotes the commands from index 1 on: four commands a, b, c, d give "b", "c" and "d". The caller
// quotes index 0 itself.
QString ListOfCommands(const QList<QStringView>& commands) {
  QString listed;
  for (qsizetype i = 1; i < commands.size(); ++i) {
    if (i > 1) {
      listed += i + 1 == commands.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
    }
    listed += Quoted(commands[i]);
  }
  return listed;
}

// The value of a key function is one console command: a ";" in it ends that command
// and runs what follows as commands of their own.
void CheckSemicolonIn(QStringView runText, QList<LineFinding>& findings) {
  // Blank commands are dropped, so a lone trailing ";" raises nothing.
  QList<QStringView> commands;
  for (const QStringView command : SplitBufferCommands(runText)) {
    if (!command.trimmed().isEmpty()) {
      commands.append(command.trimmed());
    }
  }
  if (commands.size() < 2) {
    return;
  }
  // Two commands give the singular wording, three or more the plural.
  const QString theirOwn = commands.size() == 2 ? QStringLiteral("as a command of its own")
                                                : QStringLiteral("as commands of their own");
  Add(findings, "semicolon-in-value",
      QStringLiteral("The game splits this value at \";\": pressing the key runs %1, then %2 %3.")
          .arg(Quoted(commands[0]), ListOfCommands(commands), theirOwn));
}

void CheckBind(const QList<ScriptWord>& words, const ScriptCommand& command,
               QList<LineFinding>& findings) {
  // Only the word bind: if a ";" ended the command, the player wrote the semicolon key itself, as
  // in bind ; vstr speed1.
  if (words.size() < 2) {
    if (command.endsAtSemicolon) {
      Add(findings, "semicolon-key",
          QStringLiteral("A \";\" ends the command, so the game reads no key here: write the "
                         "key as \"semicolon\"."));
    } else {
      Add(findings, "empty-key",
          QStringLiteral("No key follows \"bind\": this line binds nothing."));
    }
    return;
  }
  const ScriptWord& key = words[1];
  // An unquoted key followed by at least three more words, ending in vstr and a built variable,
  // means the key was split at a blank. bind f 1 vstr grav2 binds f to "1 vstr grav2".
  if (!key.quoted && words.size() >= 5 && IsWord(words[words.size() - 2], u"vstr") &&
      IsBuiltVariable(words.back().text)) {
    const QString effect =
        IsKnownGameKey(key.text)
            ? QStringLiteral(" and binds it to %1.").arg(Quoted(JoinScriptWords(words, 2)))
            : QStringLiteral(", knows no such key and binds nothing.");
    Add(findings, "key-with-blanks",
        QStringLiteral("The game takes only %1 as the key%2").arg(Quoted(key.text), effect));
    return;
  }
  // From here on at most one key finding is added per bind, the first branch that matches.
  if (key.text.isEmpty()) {
    Add(findings, "empty-key", QStringLiteral("The key is empty: this line binds nothing."));
  } else if (!key.quoted && words.size() == 3 && IsWord(key, u"vstr")) {
    Add(findings, "empty-key",
        QStringLiteral("The key is empty: the game takes \"%1\" for the key, knows no such key "
                       "and binds nothing.")
            .arg(key.text));
  } else if (key.text.size() > 1 && key.text.contains(u' ')) {
    Add(findings, "key-with-blanks",
        QStringLiteral("The game reads %1 as one key name and knows no such key: this line "
                       "binds nothing.")
            .arg(Quoted(key.text)));
  } else if (!IsKnownGameKey(key.text)) {
    // Characters beyond plain ASCII before the key are blanks to the game.
    const qsizetype afterBind =
        command.text.indexOf(words[0].text, 0, Qt::CaseInsensitive) + words[0].text.size();
    const QStringView beforeKey =
        command.text.mid(afterBind, command.text.indexOf(key.text, afterBind) - afterBind);
    QString skipped;
    for (const QChar c : beforeKey) {
      if (c.unicode() > 0x7f) {
        skipped += c;
      }
    }
    if (!skipped.isEmpty()) {
      Add(findings, "unknown-key",
          QStringLiteral("The game skips %1, which is no plain ASCII character, and knows no "
                         "key named %2: this line binds nothing.")
              .arg(Quoted(skipped), Quoted(key.text)));
    } else {
      Add(findings, "unknown-key",
          QStringLiteral("The game knows no key named %1: this line binds nothing.")
              .arg(Quoted(key.text)));
    }
  } else if (key.text.size() == 1 && key.text[0] >= u'A' && key.text[0] <= u'Z') {
    Add(findings, "upper-case-letter-key",
        QStringLiteral("The original game keeps the key %1 in upper case, and no key press "
                       "matches it: write %2. Newer engines read it as %2.")
            .arg(Quoted(key.text), Quoted(key.text.toString().toLower())));
  }
  // The words after the key are what a press runs. They are checked for comments and name commands
  // whatever the key finding was.
  if (words.size() > 2) {
    const QString runText = JoinScriptWords(words, 2);
    CheckCommentIn(runText, findings);
    CheckNamesIn(runText, findings);
  }
}

void CheckSet(const QList<ScriptWord>& words, QList<LineFinding>& findings) {
  // A set with fewer than three words gets no finding.
  if (words.size() < 3) {
    return;
  }
  const QString runText = JoinScriptWords(words, 2);
  // A key function's set line: one quoted console command for `vstr` to run.
  if (words[2].quoted && IsKeyFunctionCommand(words[2].text)) {
    if (words.size() > 3) {
      Add(findings, "quote-in-value",
          QStringLiteral("A value cannot hold a double quote: the game drops it, and pressing "
                         "the key runs %1.")
              .arg(Quoted(QStringView(runText).trimmed())));
    }
    CheckSemicolonIn(runText, findings);
    CheckCommentIn(runText, findings);
  }
  // Name commands in the value are checked on every set line, key function or not.
  CheckNamesIn(runText, findings);
}

void CheckSeta(const QList<ScriptWord>& words, QList<LineFinding>& findings) {
  if (words.size() < 3) {
    // A seta missing its value, or its variable too; the variable is named in the sentence when
    // present.
    const QString after =
        words.size() == 2 ? QStringLiteral(" after %1").arg(Quoted(words[1].text)) : QString();
    Add(findings, "seta-no-value",
        QStringLiteral("This line sets nothing: \"seta\" needs a value%1.").arg(after));
    return;
  }
  const ScriptWord& value = words[2];
  // A comment cutting an unquoted value is reported first; the several-word checks run only when
  // there is no such cut.
  if (!value.quoted && !value.cutByComment.isEmpty()) {
    Add(findings, "comment-in-value",
        QStringLiteral("The game reads %1 as the start of a comment: it sets %2 to %3.")
            .arg(Quoted(value.cutByComment), Quoted(words[1].text), Quoted(value.text)));
  } else if (words.size() > 3) {
    if (value.quoted) {
      Add(findings, "quote-in-value",
          QStringLiteral("A value cannot hold a double quote: the original game sets nothing "
                         "here."));
    } else {
      Add(findings, "seta-several-words",
          QStringLiteral("The original game sets nothing here: \"seta\" takes one value, and %1 "
                         "is %2 words.")
              .arg(Quoted(JoinScriptWords(words, 2)), QString::number(words.size() - 2)));
    }
  }
}

// A ";" straight after an unquoted value and straight before one more word: the player
// meant it as part of the value, but it ends the command and the word runs on its own.
// (Before a command of several words, the ";" is meant to start that command.)
void CheckSemicolonAfter(const QList<ScriptWord>& words, const ScriptCommand& command,
                         QStringView nextCommand, QList<LineFinding>& findings) {
  // Needs a value, an unquoted last word, a command that ended at ";" with no blank before it, and
  // a next command that starts right after the ";" and is one word. seta name foo;bar gives a
  // finding, but seta name foo; bar and seta name foo;say bar do not.
  if (words.size() < 3 || words.back().quoted || !command.endsAtSemicolon ||
      command.text.isEmpty() || command.text.back().unicode() <= u' ' || nextCommand.isEmpty() ||
      nextCommand.front().unicode() <= u' ' || SplitScriptWords(nextCommand).size() != 1) {
    return;
  }
  // Only bind, set and seta reach here, so anything but bind is worded "sets".
  const QString what = IsWord(words[0], u"bind") ? QStringLiteral("binds") : QStringLiteral("sets");
  Add(findings, "semicolon-in-value",
      QStringLiteral("The game splits this line at \";\": it %1 %2 to %3, then runs %4 as a "
                     "command of its own.")
          .arg(what, Quoted(words[1].text), Quoted(JoinScriptWords(words, 2)),
               Quoted(nextCommand.trimmed())));
}

}  // namespace

QList<LineFinding> CheckScriptLine(QStringView line) {
  QList<LineFinding> findings;
  // The length check runs on the whole line before the split, whatever its commands are.
  CheckLength(line, findings);
  const QList<ScriptCommand> commands = SplitScriptCommands(line);
  for (qsizetype i = 0; i < commands.size(); ++i) {
    const QList<ScriptWord> words = SplitScriptWords(commands[i].text);
    // Blank commands, such as the one between ";;", are skipped.
    if (words.isEmpty()) {
      continue;
    }
    if (IsWord(words[0], u"bind")) {
      CheckBind(words, commands[i], findings);
    } else if (IsWord(words[0], u"set")) {
      CheckSet(words, findings);
    } else if (IsWord(words[0], u"seta")) {
      CheckSeta(words, findings);
    } else {
      // Any other command gets only the name check and skips the semicolon check below.
      CheckNameCommand(commands[i].text, words, findings);
      continue;
    }
    // At the last command the view is empty, and CheckSemicolonAfter returns at once.
    const QStringView next = i + 1 < commands.size() ? commands[i + 1].text : QStringView();
    CheckSemicolonAfter(words, commands[i], next, findings);
  }
  return findings;
}

// Sizes up to 16,384 bytes give no finding. Larger sizes give one finding, whose second sentence
// depends on whether the size is within the 131,072-byte limit.
QList<LineFinding> CheckScriptSize(qint64 savedBytes) {
  if (savedBytes <= kRetailScriptBytes) {
    return {};
  }
  const QString others =
      savedBytes <= kLiliumScriptBytes
          ? QStringLiteral("Lilium Voyager and cMod run it.")
          : QStringLiteral(
                "Lilium Voyager reads at most %1 bytes and runs none of it either; "
                "cMod runs it.")
                .arg(FormatCount(kLiliumScriptBytes));
  return {{QStringLiteral("script-too-large"),
           QStringLiteral("The script is %1 bytes, more than the %2 the original game reads: "
                          "it runs none of it. %3")
               .arg(FormatCount(savedBytes), FormatCount(kRetailScriptBytes), others)}};
}
