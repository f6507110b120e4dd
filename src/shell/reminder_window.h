#pragma once

#include "shell/blank_script_action.h"
#include "ui/form_window.h"

#include <QString>

class Navigator;

// The step the reminder comes before; each has its own form and target.
enum class ReminderStep { KeyBindFunctions, OtherFeatures, ViewAllLines };

// Form5, Form7 and Form6: before each step, a reminder that the script must
// exist, with a way to write a blank one. Closed whenever it is left, so each
// showing starts as designed.
class ReminderWindow final : public FormWindow {
  Q_OBJECT

 public:
  ReminderWindow(Navigator& navigator, ReminderStep step);
  Q_DISABLE_COPY_MOVE(ReminderWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  void closeAndSwitchWindow(const QString& target);

  Navigator& navigator_;
  BlankScriptFields blankScriptFields_;
};
