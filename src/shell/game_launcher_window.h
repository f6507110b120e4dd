#pragma once

#include "ui/form_window.h"

#include <QString>

class Navigator;

// Form8: a double click on one of the two icons starts the game in single
// player or Holomatch mode. Closed whenever it is left.
class GameLauncherWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit GameLauncherWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(GameLauncherWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  void startGame(const QString& executableName);
  void backToMain();

  Navigator& navigator_;
};
