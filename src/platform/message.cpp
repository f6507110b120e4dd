/*
 * Sends each message to the installed presenter when there is one, otherwise to a modal plain-text
 * box that blocks until closed.
 */
#include "platform/message.h"

#include <QMessageBox>

namespace {

// Not owned here; SetMessagePresenter(nullptr) clears it.
MessagePresenter* g_presenter = nullptr;

void ShowMessageBox(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void ShowMessage(const QString& title, const QString& text) {
  if (g_presenter != nullptr) {
    g_presenter->present(title, text);
    return;
  }
  ShowMessageBox(title, text);
}

void SetMessagePresenter(MessagePresenter* presenter) {
  g_presenter = presenter;
}
