#pragma once

#include "ui/form_window.h"

class Navigator;

class ExitWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit ExitWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(ExitWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
};
