#include "script/blank_script.h"

std::optional<ScriptFileError> WriteBlankScript(const QString& hostPath,
                                                const ScriptDocument& lines) {
  // A blank script is written exactly as a save writes a script: whole or not at all.
  return SaveScript(hostPath, lines);
}
