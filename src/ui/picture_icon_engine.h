#pragma once

#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

// An icon drawn from a picture's build-time renderings: a size it was drawn
// for comes straight from the resources; any other size is scaled from the
// nearest larger rendering. It answers as an icon drawn from a scalable
// picture does, so window systems ask it for the same sizes.
class PictureIconEngine final : public QIconEngine {
 public:
  explicit PictureIconEngine(const QString& picture);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QString key() const override;
  QIconEngine* clone() const override;
  bool isNull() override;

 private:
  QSize fittedSize(QSize size) const;
  QImage rendering(QSize size) const;

  QString picture_;
  QList<QSize> sizes_;  // smallest first
};
