#include "windows/game_key_prompt.h"

#include "game/game_key_names.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

QLabel* PlainLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(text);
  return label;
}

void OpenPrompt(QLineEdit& field) {
  auto* prompt = new GameKeyPrompt(field.window());
  QObject::connect(prompt, &GameKeyPrompt::keyChosen, &field, [&field](const QString& name) {
    field.setText(name);
    field.setFocus(Qt::OtherFocusReason);
  });
  prompt->open();
}

}  // namespace

GameKeyPrompt::GameKeyPrompt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PressKeyPrompt"));
  setWindowTitle(QStringLiteral("Press a Key"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Every key belongs to the prompt, Tab and Enter included, so nothing in the
  // prompt takes the focus from it.
  setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(this);
  QLabel* request = PlainLabel(kPressAKeyPromptText, QStringLiteral("PressKeyPromptText"), this);
  layout->addWidget(request);
  refusal_ = PlainLabel(QString(), QStringLiteral("PressKeyPromptRefusal"), this);
  layout->addWidget(refusal_);
  // The request on one line, and room below it for the refusal.
  const QMargins margins = layout->contentsMargins();
  setMinimumSize(request->fontMetrics().horizontalAdvance(kPressAKeyPromptText) + margins.left() +
                     margins.right() + 4,
                 90);
}

bool GameKeyPrompt::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // No shortcut of the program may take a key the player presses to bind.
      event->accept();
      return true;
    case QEvent::KeyPress:
      // Before the dialog's focus chain sees Tab.
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    default:
      return QDialog::event(event);
  }
}

void GameKeyPrompt::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat()) {
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  choose(GameKeyName(event->key(), event->modifiers()));
}

void GameKeyPrompt::mousePressEvent(QMouseEvent* event) {
  event->accept();
  choose(GameMouseButtonName(event->button()));
}

void GameKeyPrompt::wheelEvent(QWheelEvent* event) {
  event->accept();
  // A sideways turn has no game name and is no refusal either.
  if (event->angleDelta().y() != 0) {
    choose(GameWheelName(event->angleDelta().y()));
  }
}

void GameKeyPrompt::choose(const QString& gameKeyName) {
  if (gameKeyName.isEmpty()) {
    refusal_->setText(kKeyRefusedText);
    return;
  }
  emit keyChosen(gameKeyName);
  accept();
}

void OfferPressAKey(QLineEdit& field) {
  field.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(
      &field, &QWidget::customContextMenuRequested, &field, [&field](const QPoint& position) {
        QMenu* menu = field.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction* pressAKey = menu->addAction(kPressAKeyText);
        pressAKey->setObjectName(QStringLiteral("PressAKeyAction"));
        QObject::connect(pressAKey, &QAction::triggered, &field, [&field] { OpenPrompt(field); });
        menu->popup(field.mapToGlobal(position));
      });
}
