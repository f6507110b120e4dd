#pragma once

#include "ui/form_window.h"

class Navigator;

class MainMenuWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit MainMenuWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(MainMenuWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
};
