#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// What the game will do with a line of autoexec.cfg where that differs from what the
// line evidently means. Ids are stable (outside checks read them):
//   unknown-key, empty-key, key-with-blanks, upper-case-letter-key, quote-in-value,
//   semicolon-in-value, comment-in-value, seta-several-words, name-with-blanks,
//   line-too-long, script-too-large (whole script only).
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
