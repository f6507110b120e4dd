#pragma once

#include "windows/editor_window.h"

#include <array>

class BuiltControls;
class Navigator;
class QLineEdit;

// Step 3 of the tool: every line of the script, for editing by hand.
class ViewAllLinesWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit ViewAllLinesWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(ViewAllLinesWindow)

 private:
  struct RunSpeedFields {
    QLineEdit* key = nullptr;
    QLineEdit* value = nullptr;
  };

  void connectHandlers(const BuiltControls& controls);
  void clearFields();
  // Run-speed key function n (1 to 3) from its key and value fields.
  void setRunSpeed(int n);

  QLineEdit* quoteField_ = nullptr;
  std::array<RunSpeedFields, 3> runSpeed_{};
};
