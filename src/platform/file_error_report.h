#pragma once

#include "script/script_file.h"

#include <QString>

// Tells the player that a file operation failed: the error's number and text
// and the path as the path field names it. The program goes on.
void ReportFileError(const ScriptFileError& error, const QString& pathText);

// The text of that report, for callers that show it under another title.
QString FileErrorReportText(const ScriptFileError& error, const QString& pathText);

// Shows the error report under a title of the caller's choice.
void ReportFileError(const QString& title, const ScriptFileError& error, const QString& pathText);
