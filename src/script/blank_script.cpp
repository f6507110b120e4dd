#include "script/blank_script.h"

#include "script/script_writer.h"

std::optional<ScriptFileError> WriteBlankScript(const QString& hostPath,
                                                const ScriptDocument& lines) {
  // The player asked for a blank script: nothing of the old one follows it.
  return WriteScriptFile(hostPath, lines, AfterTheSlots::Nothing);
}
