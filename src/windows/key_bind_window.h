#pragma once

#include "windows/editor_window.h"

#include <array>
#include <vector>

class BuiltControls;
class ClickableLabel;
class Navigator;
class QLineEdit;
class QWidget;

// Step 1 of the tool: three key functions and the photon jump written into
// slots 1 to 8, and the player's own lines in slots 9 to 24.
class KeyBindWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit KeyBindWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(KeyBindWindow)

 private:
  void connectHandlers(const BuiltControls& controls);
  // What the game will make of the key and value fields, and ways to get them right.
  void showGameView();
  void loadWindow();

  // Panels 1 to 3 are the key functions, 4 the photon jump.
  void showKeyFunctionPanel(int panel);
  void enablePhotonJump();
  void disablePhotonJump();
  void showColorCodes();
  void hideColorCodes();
  void showScriptPath();
  void hideScriptPath();
  void showHelp();
  void showAbout();

  std::array<std::vector<QWidget*>, 4> panels_;
  QLineEdit* photonJumpKeyField_ = nullptr;
  std::vector<QWidget*> legend_;
  // The links "Help" to "Save Script", whose place the legend takes.
  std::vector<QWidget*> commandLinks_;
  ClickableLabel* showColorCodesLink_ = nullptr;
  ClickableLabel* hideColorCodesLink_ = nullptr;
  ClickableLabel* showScriptPathLink_ = nullptr;
  ClickableLabel* hideScriptPathLink_ = nullptr;
};
