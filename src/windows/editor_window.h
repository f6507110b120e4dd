#pragma once

#include "script/script_document.h"
#include "ui/control_names.h"
#include "ui/form_window.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <string_view>

class BuiltControls;
class Navigator;
class QLineEdit;
enum class KeyFunctionKind;

inline const QString kScriptLoadedText = QStringLiteral("CFG File has been loaded!");
inline const QString kScriptSavedText = QStringLiteral(
    "CFG File has been changed! See file C:\\Program Files\\Raven\\Star Trek Voyager Elite "
    "Force\\BaseEF\\autoexec.cfg");
inline const QString kFieldsClearedText = QStringLiteral("Fields has been Cleared");
inline const QString kRefreshedText = QStringLiteral("Refreshed");
inline const QString kMoreThan25LinesText = QStringLiteral(
    "The script holds more than 25 lines. This program shows its first 25 lines; saving keeps "
    "the lines after them as they are.");

// The key field and the value field of one key function. A window without a
// key field for a function leaves it null.
struct KeyFunctionFields {
  QLineEdit* key = nullptr;
  QLineEdit* value = nullptr;
};
struct KeyFunctionFieldNames {
  FieldName key;  // text nullptr: the window has no key field for it
  FieldName value;
};

// The controls every editor window has, and the commands that every one of
// them gives the same controls.
struct EditorControls {
  std::array<FieldName, kScriptLineCount> slotFields;
  FieldName pathField;
  FieldName quoteField;
  // Key functions 1 to 3.
  std::array<KeyFunctionFieldNames, 3> keyFunctionFields;
  ButtonName saveButton;
  LabelName saveLink;
  LabelName loadLink;
  LabelName refreshLink;
  ButtonName backButton;
  LabelName backLink;
};

// Whether Text101 is the key field of key function 1.
enum class FirstKeyField { Text101, None };

// The shared controls in one window's tables; the build fails where one is missing.
template <std::size_t N>
consteval EditorControls FindEditorControls(const ControlTables<N>& tables,
                                            std::string_view pathField,
                                            FirstKeyField firstKeyField) {
  return {tables.slotFields(),
          tables.field(pathField),
          tables.field("Text100"),
          {{{firstKeyField == FirstKeyField::Text101 ? tables.field("Text101") : FieldName{nullptr},
             tables.field("Text102")},
            {tables.field("Text103"), tables.field("Text104")},
            {tables.field("Text105"), tables.field("Text106")}}},
          tables.button("Command1"),
          tables.label("Label26"),
          tables.label("Label25"),
          tables.label("Label20"),
          tables.button("Command3"),
          tables.label("Label27")};
}

// What the three editor windows share: their 25 slot fields are the script
// document, read from and written to the file named by the path field; the
// builders take their quote character from the quote field.
class EditorWindow : public FormWindow {
  Q_OBJECT

 public:
  // The slots as the fields hold them now.
  ScriptDocument document() const;

 protected:
  EditorWindow(Navigator& navigator, const QString& formName, const QString& caption,
               QSize clientTwips, WindowBorder border);

  // Takes the shared controls, gives the path and quote fields their texts and
  // wires save, load, refresh and back to the main menu. Call once, before
  // any load or save.
  void takeEditorControls(const BuiltControls& controls, const EditorControls& names);

  QLineEdit* slotField(int slot) const { return slots_[static_cast<std::size_t>(slot - 1)]; }
  QLineEdit* pathField() const { return pathField_; }
  QLineEdit* quoteField() const { return quoteField_; }
  // Key function n, 1 to 3.
  const KeyFunctionFields& keyFunctionFields(int n) const {
    return keyFunctions_[static_cast<std::size_t>(n - 1)];
  }
  void setSlotText(int slot, const QString& text);

  // Reads the script into the slots. A failure is reported and changes no
  // slot. Returns whether the slots were replaced.
  bool loadScript();
  void loadScriptWithMessage();
  void saveScript();

  // Key function n (1 to 3) of that kind from its key and value fields, read
  // now: the bind line into slot 2n-1, the set line into slot 2n.
  void writeKeyFunction(KeyFunctionKind kind, int n);

  // Empties key field 1, writes "-- Quillmere --" into value field 1, then
  // empties slots 1 and 2, the fields of key function 2, slots 3 and 4, those
  // of key function 3, slots 5 to 25 and then thenEmpty, in that order, and
  // says so.
  void clearFields(std::initializer_list<QLineEdit*> thenEmpty);

  void switchWindow(const QString& target);
  void showOver(const QString& target);
  void refreshWindow();
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
  std::array<QLineEdit*, kScriptLineCount> slots_{};
  QLineEdit* pathField_ = nullptr;
  QLineEdit* quoteField_ = nullptr;
  std::array<KeyFunctionFields, 3> keyFunctions_{};
};
