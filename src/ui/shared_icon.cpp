#include "ui/shared_icon.h"

#include <QHash>

QIcon SharedIcon(const QString& resourcePath) {
  static QHash<QString, QIcon> icons;
  auto found = icons.constFind(resourcePath);
  if (found == icons.constEnd()) {
    found = icons.insert(resourcePath, QIcon(resourcePath));
  }
  return *found;
}
