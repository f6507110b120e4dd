#pragma once

#include "game/colour_codes.h"

#include <QList>
#include <QStringView>
#include <QWidget>

#include <span>

class QLineEdit;
class QPaintEvent;

// A text with colour codes as the game draws it: the codes hidden, each stretch in its
// colour, on the dark background of the game's console. Shown only while the text
// holds a colour code.
class ColourCodePreview final : public QWidget {
  Q_OBJECT

 public:
  explicit ColourCodePreview(QWidget* parent);
  Q_DISABLE_COPY_MOVE(ColourCodePreview)

  void showText(QStringView text);
  // Shows the text of whichever of fields is not hidden, as it changes; fields that
  // share one place and are shown one at a time.
  void follow(std::span<QLineEdit* const> fields);
  const QList<ColouredText>& stretches() const { return stretches_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showFollowedText();

  QList<QLineEdit*> followed_;
  QList<ColouredText> stretches_;
};
