#pragma once

#include "script/script_document.h"
#include "ui/form_window.h"

#include <QString>

#include <array>

class Navigator;
class QLineEdit;

inline const QString kScriptLoadedText = QStringLiteral("CFG File has been loaded!");
inline const QString kScriptSavedText = QStringLiteral(
    "CFG File has been changed! See file C:\\Program Files\\Raven\\Star Trek Voyager Elite "
    "Force\\BaseEF\\autoexec.cfg");
inline const QString kFieldsClearedText = QStringLiteral("Fields has been Cleared");
inline const QString kMoreThan25LinesText = QStringLiteral(
    "The script holds more than 25 lines. This program shows its first 25 lines, and saving "
    "it keeps only those.");

// What the three editor windows share: their 25 slot fields are the script
// document, read from and written to the file named by the path field.
class EditorWindow : public FormWindow {
  Q_OBJECT

 public:
  // The slots as the fields hold them now.
  ScriptDocument document() const;

 protected:
  EditorWindow(Navigator& navigator, const QString& formName, const QString& caption,
               QSize clientTwips, WindowBorder border);

  // Names the slot fields Text1 to Text25 and the path field; call before any
  // load or save.
  void setScriptFields(const std::array<QLineEdit*, kScriptLineCount>& slotFields,
                       QLineEdit* pathField);

  QLineEdit* slotField(int slot) const { return slots_[static_cast<std::size_t>(slot - 1)]; }
  void setSlotText(int slot, const QString& text);

  // Reads the script into the slots. A failure is reported and changes no
  // slot. Returns whether the slots were replaced.
  bool loadScript();
  void loadScriptWithMessage();
  void saveScript();

  void switchWindow(const QString& target);
  void refreshWindow();
  void closeFromTitleBar() override;

  Navigator& navigator() const { return navigator_; }

 private:
  Navigator& navigator_;
  std::array<QLineEdit*, kScriptLineCount> slots_{};
  QLineEdit* pathField_ = nullptr;
};
