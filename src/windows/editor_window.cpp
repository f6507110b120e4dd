#include "windows/editor_window.h"

#include "platform/file_error_report.h"
#include "platform/host_path.h"
#include "platform/message.h"
#include "script/script_file.h"
#include "ui/form_names.h"
#include "ui/navigator.h"
#include "windows/game_findings_display.h"

#include <QFileInfo>
#include <QLineEdit>

EditorWindow::EditorWindow(Navigator& navigator, const QString& formName, const QString& caption,
                           QSize clientTwips, WindowBorder border)
    : FormWindow(formName, caption, clientTwips, border), navigator_(navigator) {}

void EditorWindow::setScriptFields(const std::array<QLineEdit*, kScriptLineCount>& slotFields,
                                   QLineEdit* pathField) {
  slots_ = slotFields;
  pathField_ = pathField;
  for (QLineEdit* field : slots_) {
    ShowGameFindings(*field, CheckScriptLine);
  }
}

ScriptDocument EditorWindow::document() const {
  ScriptDocument document;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    document[i] = slots_[i]->text();
  }
  return document;
}

void EditorWindow::setSlotText(int slot, const QString& text) {
  QLineEdit* field = slotField(slot);
  field->setText(text);
  field->setCursorPosition(0);
}

bool EditorWindow::loadScript() {
  const QString pathText = pathField_->text();
  const LoadOutcome outcome = LoadScript(HostPathFor(pathText));
  if (const auto* error = std::get_if<ScriptFileError>(&outcome)) {
    ReportFileError(*error, pathText);
    return false;
  }
  const auto& loaded = std::get<LoadedScript>(outcome);
  for (int slot = 1; slot <= kScriptLineCount; ++slot) {
    setSlotText(slot, loaded.lines[static_cast<std::size_t>(slot - 1)]);
  }
  if (loaded.hasMoreLines) {
    ShowMessage(kInformationTitle, kMoreThan25LinesText);
  }
  return true;
}

void EditorWindow::loadScriptWithMessage() {
  if (loadScript()) {
    ShowMessage(kInformationTitle, kScriptLoadedText);
  }
}

void EditorWindow::saveScript() {
  const QString pathText = pathField_->text();
  const QString hostPath = HostPathFor(pathText);
  if (const auto error = SaveScript(hostPath, document())) {
    ReportFileError(*error, pathText);
    return;
  }
  ShowMessage(kInformationTitle, kScriptSavedText);
  ShowScriptSizeNotice(QFileInfo(hostPath).size());
}

void EditorWindow::switchWindow(const QString& target) {
  navigator_.switchWindow(target);
}

void EditorWindow::refreshWindow() {
  navigator_.refreshWindow();
}

void EditorWindow::closeFromTitleBar() {
  navigator_.switchWindow(FormName::kMainMenu);
}
