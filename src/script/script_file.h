#pragma once

#include "script/script_document.h"

#include <QString>

#include <optional>
#include <variant>

// The failure of a file operation, numbered as the game's players know them.
struct ScriptFileError {
  int number = 0;
  QString text;

  friend bool operator==(const ScriptFileError&, const ScriptFileError&) = default;
};

namespace ScriptFileErrorNumber {
inline constexpr int kDeviceIo = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEndOfFile = 62;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kFileNotFound = 53;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace ScriptFileErrorNumber

struct LoadedScript {
  ScriptDocument lines;
  // The file holds more than 25 lines; a save keeps only the first 25.
  bool hasMoreLines = false;
};

using LoadOutcome = std::variant<LoadedScript, ScriptFileError>;

// Reads the first 25 lines of the file at hostPath, one line a slot. Fails with
// 62 when the file holds fewer than 25 lines. Never changes the file.
LoadOutcome LoadScript(const QString& hostPath);

// Writes the 25 slots, each followed by CR LF, to hostPath through a temporary
// file that replaces the old one only when everything was written.
std::optional<ScriptFileError> SaveScript(const QString& hostPath, const ScriptDocument& document);
