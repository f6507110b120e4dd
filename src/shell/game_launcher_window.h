#pragma once

#include "ui/form_window.h"

class Navigator;

class GameLauncherWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit GameLauncherWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(GameLauncherWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
};
