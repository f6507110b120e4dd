#include "floors/floor_pictures.h"

#include <QHash>
#include <QImage>
#include <QResource>
#include <QtEndian>

#include <cstring>

namespace {

const QString kPictureFolder = QStringLiteral(":/zorvandel/pictures/");
constexpr qsizetype kHeaderBytes = 16;

// The program's pictures were drawn when it was built: "ZPX1", then width,
// height and QImage format as little-endian 32-bit numbers, then the pixels,
// four bytes each. The image reads them where the resource holds them.
QImage PictureFromResource(const QString& path) {
  const QResource resource(path);
  const uchar* bytes = resource.data();
  if (!resource.isValid() || resource.size() < kHeaderBytes || std::memcmp(bytes, "ZPX1", 4) != 0) {
    return {};
  }
  const auto width = static_cast<int>(qFromLittleEndian<quint32>(bytes + 4));
  const auto height = static_cast<int>(qFromLittleEndian<quint32>(bytes + 8));
  const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(bytes + 12));
  const QImage image(bytes + kHeaderBytes, width, height, qsizetype{width} * 4, format);
  return reinterpret_cast<quintptr>(bytes + kHeaderBytes) % alignof(quint32) == 0 ? image
                                                                                  : image.copy();
}

}  // namespace

const QPixmap& FloorBackground() {
  static const QPixmap picture = QPixmap::fromImage(
      PictureFromResource(kPictureFolder + QStringLiteral("background/natural")));
  return picture;
}

QIcon FloorIcon(const QString& picture) {
  static QHash<QString, QIcon> icons;
  auto found = icons.constFind(picture);
  if (found == icons.constEnd()) {
    // The program's icons are scalable, so the window system is offered them
    // at these sizes; the floor's icons hold the same drawings.
    QIcon icon;
    for (const int size : {16, 32, 64, 128}) {
      const QImage drawn =
          PictureFromResource(kPictureFolder + picture + QStringLiteral("/%1x%1").arg(size));
      if (!drawn.isNull()) {
        icon.addPixmap(QPixmap::fromImage(drawn));
      }
    }
    found = icons.insert(picture, icon);
  }
  return *found;
}
