#pragma once

#include "ui/form_window.h"

class Navigator;

class ViewAllLinesWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit ViewAllLinesWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(ViewAllLinesWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
};
