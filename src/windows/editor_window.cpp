/*
 * Gives the editor windows their shared behaviour: the 25 slot fields form the script document,
 * which load and save exchange with the file named in the path field. Key-function builders write
 * their bind and set lines into pairs of slots. takeEditorControls must run first. It stores the
 * field pointers that every other method reads, seeds the path and quote fields, attaches finding
 * displays to the slots and wires the shared buttons and links. Window changes go through the
 * Navigator given at construction.
 */
#include "windows/editor_window.h"

#include "builders/key_function_lines.h"
#include "platform/file_error_report.h"
#include "platform/host_path.h"
#include "platform/message.h"
#include "script/script_document.h"
#include "script/script_file.h"
#include "ui/control_builder.h"
#include "ui/form_names.h"
#include "ui/navigator.h"
#include "windows/game_findings_display.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

// Marker the clearing actions of the editor windows put into one field.
const QString kClearedFieldText = QStringLiteral("-- Quillmere --");

// What the game finds in a slot's line. The empty line and the placeholder, which
// most slots hold at every opening, give none; they are not checked again each time.
QList<LineFinding> SlotLineFindings(QStringView line) {
  // These two texts skip the CheckScriptLine call entirely.
  if (line.isEmpty() || line == kEmptyLineText) {
    return {};
  }
  return CheckScriptLine(line);
}

}  // namespace

EditorWindow::EditorWindow(Navigator& navigator, const QString& formName, const QString& caption,
                           QSize clientTwips, WindowBorder border)
    : FormWindow(formName, caption, clientTwips, border), navigator_(navigator) {}

void EditorWindow::takeEditorControls(const BuiltControls& controls, const EditorControls& names) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i] = controls.field(names.slotFields[i]);
  }
  pathField_ = controls.field(names.pathField);
  // Cursor at 0 so a long path shows its start.
  pathField_->setText(kDefaultScriptPath);
  pathField_->setCursorPosition(0);
  quoteField_ = controls.field(names.quoteField);
  quoteField_->setText(kQuoteText);
  for (std::size_t i = 0; i < keyFunctions_.size(); ++i) {
    const KeyFunctionFieldNames& fieldNames = names.keyFunctionFields[i];
    // A null key text name means the window has no key field, so the pointer stays null and
    // writeKeyFunction returns early.
    keyFunctions_[i] = {fieldNames.key.text == nullptr ? nullptr : controls.field(fieldNames.key),
                        controls.field(fieldNames.value)};
  }
  // The slots are built empty; the load that follows fills them.
  for (QLineEdit* field : slots_) {
    // The slots are empty now, so no finding is shown until loading or editing changes their text.
    ShowGameFindings(*field, SlotLineFindings, TextAtStart::GivesNoFinding);
  }

  controls.onClick(names.saveButton, this, [this] { saveScript(); });
  controls.onClick(names.saveLink, this, [this] { saveScript(); });
  controls.onClick(names.loadLink, this, [this] { loadScriptWithMessage(); });
  controls.onClick(names.refreshLink, this, [this] { refreshWindow(); });
  controls.onClick(names.backButton, this, [this] { switchWindow(FormName::kMainMenu); });
  controls.onClick(names.backLink, this, [this] { switchWindow(FormName::kMainMenu); });
}

ScriptDocument EditorWindow::document() const {
  ScriptDocument document;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // Slot fields are stored 0-based; slot n of the window is document entry n-1.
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
  // Errors are reported with the path as typed, not the host path, and leave every slot unchanged.
  const LoadOutcome outcome = LoadScript(HostPathFor(pathText));
  if (const auto* error = std::get_if<ScriptFileError>(&outcome)) {
    ReportFileError(*error, pathText);
    return false;
  }
  const auto& loaded = std::get<LoadedScript>(outcome);
  for (int slot = 1; slot <= kScriptLineCount; ++slot) {
    // Slot 1 takes loaded.lines[0], up to slot 25 taking lines[24].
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
  // SaveScript yields an error only on failure; an empty result means the file was written.
  if (const auto error = SaveScript(hostPath, document())) {
    ReportFileError(*error, pathText);
    return;
  }
  ShowMessage(kInformationTitle, kScriptSavedText);
  // The size notice follows the saved message and reads the written file's size from the host
  // path.
  ShowScriptSizeNotice(QFileInfo(hostPath).size());
}

void EditorWindow::writeKeyFunction(KeyFunctionKind kind, int n) {
  const KeyFunctionFields& fields = keyFunctionFields(n);
  if (fields.key == nullptr) {
    return;
  }
  const KeyFunctionLines lines =
      BuildKeyFunctionLines(kind, n, fields.key->text(), fields.value->text(), quoteField_->text());
  // The set line always goes into the slot right after the bind slot.
  setSlotText(KeyFunctionBindSlot(n), lines.bindLine);
  setSlotText(KeyFunctionBindSlot(n) + 1, lines.setLine);
}

void EditorWindow::clearFields(std::initializer_list<QLineEdit*> thenEmpty) {
  const auto emptySlot = [this](int slot) { setSlotText(slot, QString()); };
  const auto emptyKeyFunction = [this](int n) {
    const KeyFunctionFields& fields = keyFunctionFields(n);
    fields.key->clear();
    fields.value->clear();
  };
  // Key function 1 may lack a key field, but its value field is always written.
  if (keyFunctions_[0].key != nullptr) {
    keyFunctions_[0].key->clear();
  }
  keyFunctions_[0].value->setText(kClearedFieldText);
  emptySlot(1);
  emptySlot(2);
  emptyKeyFunction(2);
  emptySlot(3);
  emptySlot(4);
  emptyKeyFunction(3);
  // Each setText fires textChanged, so the finding displays refresh as each slot empties.
  for (int slot = 5; slot <= kScriptLineCount; ++slot) {
    emptySlot(slot);
  }
  for (QLineEdit* field : thenEmpty) {
    field->clear();
  }
  // The message appears only after every field, thenEmpty included, is cleared.
  ShowMessage(kInformationTitle, kFieldsClearedText);
}

void EditorWindow::switchWindow(const QString& target) {
  navigator_.switchWindow(target);
}

void EditorWindow::showOver(const QString& target) {
  navigator_.showOver(target);
}

void EditorWindow::refreshWindow() {
  // The message runs as the Navigator's callback after the refresh.
  navigator_.refreshWindow([] { ShowMessage(kInformationTitle, kRefreshedText); });
}

void EditorWindow::closeFromTitleBar() {
  // Closing from the title bar returns to the main menu instead of closing the window.
  navigator_.switchWindow(FormName::kMainMenu);
}
