#pragma once

#include "ui/form_window.h"

class Navigator;

class KeyBindWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit KeyBindWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(KeyBindWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
};
