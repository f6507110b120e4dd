/*
 * Formats a failed file operation as "Error <number>: <text>", a blank line and the path text, and
 * shows it through ShowMessage under the program title or the caller's.
 */
#include "platform/file_error_report.h"

#include "platform/message.h"

QString FileErrorReportText(const ScriptFileError& error, const QString& pathText) {
  return QStringLiteral("Error %1: %2\n\n%3").arg(error.number).arg(error.text, pathText);
}

void ReportFileError(const QString& title, const ScriptFileError& error, const QString& pathText) {
  ShowMessage(title, FileErrorReportText(error, pathText));
}

void ReportFileError(const ScriptFileError& error, const QString& pathText) {
  ReportFileError(kProgramTitle, error, pathText);
}
