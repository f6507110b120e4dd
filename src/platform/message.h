#pragma once

#include <QString>

// The program's name as its message boxes and window show it.
inline const QString kProgramTitle = QStringLiteral("Elite Force Zorvandel 1.0");
inline const QString kInformationTitle = QStringLiteral("Information");

// Where messages go. The program shows a modal box; tests install a recorder so
// nothing blocks on a modal box.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void present(const QString& title, const QString& text) = 0;
};

// A modal box with the title, the text as plain text, no icon and one OK button;
// returns when it is closed.
void ShowMessage(const QString& title, const QString& text);

// Installs presenter for every later ShowMessage; nullptr restores the box.
void SetMessagePresenter(MessagePresenter* presenter);
