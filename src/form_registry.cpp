/*
 * Gives the navigator one factory per form name. Each factory builds its window from the navigator
 * it is called with and returns it as a new raw pointer. The three reminder names share
 * ReminderWindow and differ only in the step passed in. Nothing here builds a window; only a call
 * to a factory does.
 */
#include "form_registry.h"

#include "shell/exit_window.h"
#include "shell/game_launcher_window.h"
#include "shell/main_menu_window.h"
#include "shell/reminder_window.h"
#include "ui/form_names.h"
#include "ui/navigator.h"
#include "windows/key_bind_window.h"
#include "windows/other_features_window.h"
#include "windows/view_all_lines_window.h"

void RegisterForms(Navigator& navigator) {
  navigator.addForm(FormName::kMainMenu, [](Navigator& n) { return new MainMenuWindow(n); });
  navigator.addForm(FormName::kKeyBindFunctions, [](Navigator& n) { return new KeyBindWindow(n); });
  navigator.addForm(FormName::kViewAllLines,
                    [](Navigator& n) { return new ViewAllLinesWindow(n); });
  navigator.addForm(FormName::kOtherFeatures,
                    [](Navigator& n) { return new OtherFeaturesWindow(n); });
  // Reminder steps 1, 2 and 3 name key bind functions, other features and view all lines, in that
  // order.
  navigator.addForm(FormName::kStep1Reminder, [](Navigator& n) {
    return new ReminderWindow(n, ReminderStep::KeyBindFunctions);
  });
  navigator.addForm(FormName::kStep2Reminder, [](Navigator& n) {
    return new ReminderWindow(n, ReminderStep::OtherFeatures);
  });
  navigator.addForm(FormName::kStep3Reminder,
                    [](Navigator& n) { return new ReminderWindow(n, ReminderStep::ViewAllLines); });
  navigator.addForm(FormName::kGameLauncher,
                    [](Navigator& n) { return new GameLauncherWindow(n); });
  navigator.addForm(FormName::kExitWindow, [](Navigator& n) { return new ExitWindow(n); });
}
