#pragma once

#include "ui/form_window.h"

class Navigator;

// The step the reminder comes before; each has its own form and target.
enum class ReminderStep { KeyBindFunctions, OtherFeatures, ViewAllLines };

class ReminderWindow final : public FormWindow {
  Q_OBJECT

 public:
  ReminderWindow(Navigator& navigator, ReminderStep step);
  Q_DISABLE_COPY_MOVE(ReminderWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
};
