/*
 * Caches one icon per picture name for the whole run, creating its engine only on first request.
 */
#include "ui/shared_icon.h"

#include "ui/picture_icon_engine.h"

#include <QHash>

QIcon SharedIcon(const QString& picture) {
  static QHash<QString, QIcon> icons;
  auto found = icons.constFind(picture);
  if (found == icons.constEnd()) {
    found = icons.insert(picture, QIcon(new PictureIconEngine(picture)));
  }
  return *found;
}
