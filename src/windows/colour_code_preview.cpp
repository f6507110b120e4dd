#include "windows/colour_code_preview.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Dark like the console, yet light enough that black text (^0, ^8) stays faintly
// visible, as it does over the console's picture.
constexpr QRgb kConsoleBackground = 0xFF202020;
constexpr int kMargin = 3;

}  // namespace

ColourCodePreview::ColourCodePreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ColourCodePreview"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

void ColourCodePreview::showText(QStringView text) {
  if (!HasColourCode(text)) {
    if (!stretches_.isEmpty()) {
      stretches_.clear();
      setAccessibleName(QString());
    }
    hide();
    return;
  }
  QList<ColouredText> stretches = SplitColourCodes(text);
  if (stretches != stretches_) {
    stretches_ = std::move(stretches);
    QString shown;
    for (const ColouredText& stretch : std::as_const(stretches_)) {
      shown += stretch.text;
    }
    // What the game shows, for screen readers and outside checks.
    setAccessibleName(shown);
    update();
  }
  show();
}

void ColourCodePreview::follow(std::span<QLineEdit* const> fields) {
  for (QLineEdit* field : fields) {
    followed_.append(field);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &ColourCodePreview::showFollowedText);
  }
  showFollowedText();
}

bool ColourCodePreview::eventFilter(QObject* watched, QEvent* event) {
  // Sent when a field is shown or hidden within its window, whether or not the
  // window itself is on screen.
  if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
    showFollowedText();
  }
  return QWidget::eventFilter(watched, event);
}

void ColourCodePreview::showFollowedText() {
  for (const QLineEdit* field : std::as_const(followed_)) {
    if (!field->isHidden()) {
      showText(field->text());
      return;
    }
  }
  showText(QStringView());
}

void ColourCodePreview::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColor::fromRgba(kConsoleBackground));
  const QFontMetrics metrics = fontMetrics();
  const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
  int x = kMargin;
  for (const ColouredText& stretch : std::as_const(stretches_)) {
    if (x >= width()) {
      break;
    }
    painter.setPen(QColor::fromRgba(stretch.colour));
    painter.drawText(x, baseline, stretch.text);
    x += metrics.horizontalAdvance(stretch.text);
  }
}
