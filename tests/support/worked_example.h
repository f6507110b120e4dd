#pragma once

#include "builders/key_function_lines.h"
#include "builders/photon_jump.h"
#include "script/script_document.h"

#include <QString>

// The script of the worked example: a blank script after "Set Run Speed 1",
// "Set Gravity 2" and "Enable Photon Jump" with their start values, and one
// line of the player's own in slot 17.
inline ScriptDocument WorkedExampleDocument() {
  ScriptDocument document = BlankScriptDocument();
  const KeyFunctionLines speed =
      BuildRunSpeedLines(1, QStringLiteral("a"), QStringLiteral("300"), kQuoteText);
  const KeyFunctionLines gravity =
      BuildGravityLines(2, QStringLiteral("b"), QStringLiteral("300"), kQuoteText);
  const KeyFunctionLines jump = BuildPhotonJumpLines(QStringLiteral("ctrl"), kQuoteText);
  document[0] = speed.bindLine;
  document[1] = speed.setLine;
  document[2] = gravity.bindLine;
  document[3] = gravity.setLine;
  document[6] = jump.bindLine;
  document[7] = jump.setLine;
  document[16] = QStringLiteral("seta cg_fov 110");
  return document;
}
