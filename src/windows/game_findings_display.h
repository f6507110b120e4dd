#pragma once

#include "game/line_findings.h"

#include <QList>
#include <QStringView>

#include <functional>

class QLineEdit;

// What the game finds in a field's text, as the line or lines the field ends up in.
using GameFindingsOf = std::function<QList<LineFinding>(QStringView text)>;

// The name of the dynamic property that holds a field's finding ids (a QStringList, empty
// when the game reads the field as meant).
inline constexpr char kGameFindingsProperty[] = "gameFindings";

// What the field holds when its findings start to be shown: a text to check, or the
// designed text of a window being built, which its caller knows to give no finding (a
// test opens the window and reads the field's findings); checking it would only cost
// time at every opening.
enum class TextAtStart { Check, GivesNoFinding };

// Shows on field, now and after every change of its text, what findingsOf finds: a
// warning background and the findings' sentences after the designed tooltip, and their
// ids in the gameFindings property. A field without findings keeps its designed palette
// and tooltip. The display lives as long as the field.
void ShowGameFindings(QLineEdit& field, GameFindingsOf findingsOf,
                      TextAtStart atStart = TextAtStart::Check);

// Tells the player when a script saved with savedBytes is too large for the game to run.
void ShowScriptSizeNotice(qint64 savedBytes);
