#pragma once

#include "ui/form_window.h"

class Navigator;

class OtherFeaturesWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit OtherFeaturesWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(OtherFeaturesWindow)

 protected:
  void closeFromTitleBar() override;

 private:
  Navigator& navigator_;
};
