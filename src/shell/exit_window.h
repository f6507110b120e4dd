#pragma once

#include "ui/form_window.h"

class ClickableLabel;
class Navigator;
class QGroupBox;
class QUrl;

// Form9: asks whether to end the program, with credits and mail and web links.
// Closed whenever it is left by "No".
class ExitWindow final : public FormWindow {
  Q_OBJECT

 public:
  explicit ExitWindow(Navigator& navigator);
  Q_DISABLE_COPY_MOVE(ExitWindow)

 protected:
  void closeFromTitleBar() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void backToMain();
  void endProgram();
  void showAbout();
  void setHandleColour(QRgb colour);

  Navigator& navigator_;
  ClickableLabel* handleLabel_;
  QGroupBox* textBasedFrame_;
};
