#include "floors/floor_pictures.h"

#include <QColor>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

const QPixmap& FloorBackground() {
  static const QPixmap picture = [] {
    QSvgRenderer renderer(QStringLiteral(":/zorvandel/background.svg"));
    QPixmap pixmap(renderer.defaultSize());
    pixmap.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
  }();
  return picture;
}

QIcon FloorIcon(const QString& resourcePath) {
  static QHash<QString, QIcon> icons;
  auto found = icons.constFind(resourcePath);
  if (found == icons.constEnd()) {
    found = icons.insert(resourcePath, QIcon(resourcePath));
  }
  return *found;
}
