#pragma once

#include "script/script_file.h"

#include <QString>

enum class FileAccess { Read, Write };

// The step of a file operation that failed.
enum class FileStep {
  Open,      // opening the file, or the temporary file of a save
  Transfer,  // reading or writing its bytes
  Replace,   // putting the written temporary file in place of the old one
};

// The error of the given number with its one-line text.
ScriptFileError ScriptFileErrorOf(int number);

// Names the failure of a step on hostPath. systemError is the C library's
// errno taken right after the failing call and cleared before it, so 0 where
// the platform did not set it (Windows, or a refusal of Qt's own); then the
// state of the file and its folder tells what went wrong.
ScriptFileError ScriptFileErrorFor(const QString& hostPath, FileAccess access, FileStep step,
                                   int systemError);
