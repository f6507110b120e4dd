#pragma once

#include "shell/blank_script_action.h"
#include "ui/form_window.h"

class Navigator;
class TrayIcon;

// Form1: the start-up window, which stays loaded for the whole run. Its links
// lead to the steps' reminders, the launcher and the exit window; it writes a
// blank script and hides the program in the notification area.
class MainMenuWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit MainMenuWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(MainMenuWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  void buildUnseenControls();
  void switchWindow(const QString& target);
  void generateBlankScript(BlankScriptNotice notice);
  void minimizeToTray();
  void restoreFromTray();
  void showAbout();
  void endProgram();

  Navigator& navigator_;
  BlankScriptFields blankScriptFields_;
  TrayIcon* trayIcon_;
};
