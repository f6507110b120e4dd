#pragma once

#include "script/script_file.h"

#include <QString>

#include <optional>

// Writes the given lines as a new script at hostPath, replacing any old one
// whole or not at all.
std::optional<ScriptFileError> WriteBlankScript(const QString& hostPath,
                                                const ScriptDocument& lines);
