/*
 * Writes the blank script from a window's hidden fields. FindBlankScriptFields looks up Text1 to
 * Text25 and Text210. GenerateBlankScript shows the notice first, then reads the fields' current
 * texts, writes the file, and reports either the result message or the file error.
 */
#include "shell/blank_script_action.h"

#include "platform/file_error_report.h"
#include "platform/host_path.h"
#include "platform/message.h"
#include "script/blank_script.h"
#include "ui/control_builder.h"

#include <QLineEdit>

namespace {

const QString kBlankScriptTitle = QStringLiteral("Blanco File Generator");
const QString kBlancoNoticeText = QStringLiteral(
    "A blanco autoexec.cfg script will be copied into your C:\\Program Files\\Raven\\Star Trek "
    "Voyager Elite Force\\BaseEF directory, else it wil overwrite the excisting one.");
const QString kBlankNoticeText = QStringLiteral(
    "A blank autoexec.cfg script will be copied into your C:\\Program Files\\Raven\\Star Trek "
    "Voyager Elite Force\\BaseEF directory, else it wil overwrite the excisting one.");
const QString kBlankScriptResultText = QStringLiteral("The blank autoexec.cfg has been copied!");

}  // namespace

BlankScriptFields FindBlankScriptFields(const BuiltControls& controls) {
  BlankScriptFields fields;
  // Field TextN fills slot N - 1, so Text1 is the first line and Text25 the last.
  for (int line = 1; line <= kScriptLineCount; ++line) {
    fields.lines[static_cast<std::size_t>(line - 1)] =
        controls.field(QStringLiteral("Text%1").arg(line));
  }
  fields.path = controls.field(QStringLiteral("Text210"));
  return fields;
}

void GenerateBlankScript(const BlankScriptFields& fields, BlankScriptNotice notice) {
  // There is nothing to cancel: the notice only announces the overwrite.
  ShowMessage(kBlankScriptTitle,
              notice == BlankScriptNotice::Blanco ? kBlancoNoticeText : kBlankNoticeText);

  ScriptDocument lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i] = fields.lines[i]->text();
  }
  const QString pathText = fields.path->text();
  // The error report names the path as typed in the field, not the host path made from it.
  if (const auto error = WriteBlankScript(HostPathFor(pathText), lines)) {
    ReportFileError(kBlankScriptTitle, *error, pathText);
    return;
  }
  ShowMessage(kBlankScriptTitle, kBlankScriptResultText);
}
