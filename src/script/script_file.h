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
inline constexpr int kOutOfMemory = 7;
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
  // The file holds more than 25 lines; a save keeps the lines after the 25th
  // as they are on disk then.
  bool hasMoreLines = false;
};

using LoadOutcome = std::variant<LoadedScript, ScriptFileError>;

// Reads the first 25 lines of the file at hostPath, one line a slot. Fails with
// 62 when the file holds fewer than 25 lines, and with 7 when 64 MiB hold no
// 25 line ends. Never changes the file.
LoadOutcome LoadScript(const QString& hostPath);

// Writes the 25 slots, each followed by CR LF (a CR or LF inside a slot as a
// blank), then every byte that follows the 25th line end of the old file on
// disk, unchanged. The new file replaces the old one only when everything was
// written, except where the folder allows no temporary file beside it: then
// the file is written in place.
std::optional<ScriptFileError> SaveScript(const QString& hostPath, const ScriptDocument& document);
