#pragma once

#include "script/script_file.h"

#include <QString>

#include <optional>

// What a write puts after the 25 slot lines.
enum class AfterTheSlots {
  Nothing,
  // Every byte that follows the 25th line end of the file on disk, unchanged.
  RestOfOldFile,
};

// Writes the 25 slots, each followed by CR LF, and what `after` asks for, to
// hostPath. The new file takes the old one's place only once everything was
// written; where the folder refuses the temporary file that takes but the
// file itself may be written, the file is written in place.
std::optional<ScriptFileError> WriteScriptFile(const QString& hostPath,
                                               const ScriptDocument& document, AfterTheSlots after);
