#include "script/script_file.h"

// Placeholder until the file engine lands.
LoadOutcome LoadScript(const QString&) { return ScriptFileError{53, QStringLiteral("File not found")}; }

std::optional<ScriptFileError> SaveScript(const QString&, const ScriptDocument&) {
  return ScriptFileError{76, QStringLiteral("Path not found")};
}
