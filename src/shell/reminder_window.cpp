#include "shell/reminder_window.h"

#include "ui/form_names.h"
#include "ui/navigator.h"

namespace {
QString FormNameOf(ReminderStep step) {
  switch (step) {
    case ReminderStep::KeyBindFunctions:
      return FormName::kStep1Reminder;
    case ReminderStep::OtherFeatures:
      return FormName::kStep2Reminder;
    case ReminderStep::ViewAllLines:
      return FormName::kStep3Reminder;
  }
  return {};
}
}  // namespace

ReminderWindow::ReminderWindow(Navigator& navigator, ReminderStep step)
    : FormWindow(FormNameOf(step), QStringLiteral("Important!"), QSize(4800, 2640),
                 WindowBorder::Sizable),
      navigator_(navigator) {}

void ReminderWindow::closeFromTitleBar() { navigator_.closeAndSwitchWindow(FormName::kMainMenu); }
