#include "ui/picture_icon_engine.h"

#include "ui/prerendered_picture.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

PictureIconEngine::PictureIconEngine(const QString& picture)
    : picture_(picture), sizes_(PrerenderedSizes(picture)) {}

QSize PictureIconEngine::fittedSize(QSize size) const {
  if (sizes_.isEmpty() || size.isEmpty()) {
    return {};
  }
  // Every rendering keeps the picture's proportions; the largest holds them best.
  return sizes_.constLast().scaled(size, Qt::KeepAspectRatio);
}

QImage PictureIconEngine::rendering(QSize size) const {
  const QImage drawn = PrerenderedPicture(picture_, size);
  if (!drawn.isNull()) {
    return drawn;
  }
  const QSize fitted = fittedSize(size);
  for (const QSize& candidate : sizes_) {
    if (candidate.width() >= size.width() && candidate.height() >= size.height()) {
      return PrerenderedPicture(picture_, candidate)
          .scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
  }
  return PrerenderedPicture(picture_, sizes_.constLast())
      .scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
  if (fittedSize(size).isEmpty()) {
    return {};
  }
  QPixmap pixmap = QPixmap::fromImage(rendering(size));
  // Disabled and selected looks come from the style, as for any icon drawn
  // from one picture.
  if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    if (!generated.isNull()) {
      pixmap = generated;
    }
  }
  return pixmap;
}

QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  return fittedSize(size);
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
  QSize pixelSize = rect.size();
  if (painter->device() != nullptr) {
    pixelSize *= painter->device()->devicePixelRatio();
  }
  painter->drawPixmap(rect, pixmap(pixelSize, mode, state));
}

QString PictureIconEngine::key() const {
  // Platform code offers a scalable icon at the sizes it needs rather than at
  // the sizes the icon lists; ours was scalable and is offered the same way.
  return QStringLiteral("svg");
}

QIconEngine* PictureIconEngine::clone() const {
  return new PictureIconEngine(picture_);
}

bool PictureIconEngine::isNull() {
  return sizes_.isEmpty();
}
