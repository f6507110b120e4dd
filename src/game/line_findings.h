#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What the game will do with a line of autoexec.cfg where that differs from what the
// line evidently means. The ids are stable (checks from outside read them):
//   empty-key              `bind` with no key, an empty one (`bind "" ...`), or the key
//                          left out before `vstr` (`bind  vstr speed1`)
//   semicolon-key          `bind ;`: the ";" ends the command (the key is "semicolon")
//   key-with-blanks        a quoted key with blanks, or `bind a b vstr speed1`
//   unknown-key            a key name the original game does not know
//   upper-case-letter-key  `bind F`: the original game can never press it
//   quote-in-value         a double quote inside a key function's or a seta's quoted value
//   semicolon-in-value     a ";" that splits a key function's value, or one glued into an
//                          unquoted bind, set or seta value before one more word
//   comment-in-value       "//" or "/*" inside a key press's commands or a seta's
//                          unquoted value
//   seta-several-words     an unquoted seta value of several words: the original game
//                          sets nothing
//   seta-no-value          a seta without value
//   name-with-blanks       `name` with several words, typed or run by a key press
//   name-not-ascii         `name` with characters above ASCII, which the game reads as
//                          blanks there
//   line-too-long          a command over the 1023 characters the game reads
//   script-too-large       (CheckScriptSize) over the original game's 16,384 bytes
// Command lists in quotes, comments after a command, extra words that set and bind join,
// quoted or upper-case key names and "0x" key codes are read as meant: no finding.
struct LineFinding {
  QString id;
  // One sentence in a player's words naming what the game will do.
  QString sentence;
  friend bool operator==(const LineFinding&, const LineFinding&) = default;
};

// Findings of one line (without its line end); empty when the game reads it as meant.
QList<LineFinding> CheckScriptLine(QStringView line);

// Over the whole script as saved (byte count of the file): empty when fine.
QList<LineFinding> CheckScriptSize(qint64 savedBytes);
