#pragma once

#include <QDialog>
#include <QString>

class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QWheelEvent;

inline const QString kPressAKeyText = QStringLiteral("Press a Key...");
inline const QString kPressAKeyPromptText =
    QStringLiteral("Press the key or mouse button to bind. Esc cancels.");
inline const QString kKeyRefusedText =
    QStringLiteral("The game has no name for that key. Press another one.");

// Waits for the next key press, mouse button or wheel turn and gives the game's name
// for it. A key the game has no name for is refused, and the prompt waits on; Esc
// closes it without a name.
class GameKeyPrompt final : public QDialog {
  Q_OBJECT

 public:
  explicit GameKeyPrompt(QWidget* parent);
  Q_DISABLE_COPY_MOVE(GameKeyPrompt)

 signals:
  void keyChosen(const QString& gameKeyName);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void choose(const QString& gameKeyName);

  QLabel* refusal_ = nullptr;
};

// Adds "Press a Key..." to the field's context menu; the name the prompt gives
// replaces the field's text.
void OfferPressAKey(QLineEdit& field);
