/*
 * Loads pictures drawn ahead of time from the Qt resources, each stored as a 16-byte header
 * followed by raw 4-byte pixels. A picture at one size sits at the picture folder, then the
 * picture name, then "WIDTHxHEIGHT". The background has one fixed name. Both go through
 * ImageFromResource, which checks the header and the byte count before wrapping the bytes in a
 * QImage. PrerenderedSizes lists the same folder to learn which sizes exist.
 */
#include "ui/prerendered_picture.h"

#include <QDir>
#include <QResource>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

const QString kPictureFolder = QStringLiteral(":/zorvandel/pictures/");
// The header is a 4-byte tag, then width, height and QImage format, each a little-endian 32-bit
// number.
constexpr qsizetype kHeaderBytes = 16;
constexpr int kBytesPerPixel = 4;

quint32 HeaderNumber(const uchar* header, int index) {
  // Index 0, 1 and 2 read offsets 4, 8 and 12.
  return qFromLittleEndian<quint32>(header + 4 + 4 * index);
}

QImage ImageFromResource(const QString& path) {
  const QResource resource(path);
  // data() of a compressed resource gives compressed bytes, so only uncompressed ones can be read
  // as pixels.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
      resource.size() < kHeaderBytes) {
    return {};
  }
  const uchar* bytes = resource.data();
  if (std::memcmp(bytes, "ZPX1", 4) != 0) {
    return {};
  }
  const quint32 width = HeaderNumber(bytes, 0);
  const quint32 height = HeaderNumber(bytes, 1);
  const auto format = static_cast<QImage::Format>(HeaderNumber(bytes, 2));
  if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
      resource.size() != kHeaderBytes + qsizetype{width} * height * kBytesPerPixel) {
    return {};
  }
  const uchar* pixels = bytes + kHeaderBytes;
  // Resource data stays in place for the whole run, so the image may use it
  // directly. QImage reads whole pixels, which must be aligned.
  const QImage image(pixels, static_cast<int>(width), static_cast<int>(height),
                     static_cast<qsizetype>(width) * kBytesPerPixel, format);
  // copy() gives the image an owned, aligned buffer; otherwise it keeps pointing at the resource
  // bytes.
  if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) {
    return image.copy();
  }
  return image;
}

QString SizeName(QSize size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

}  // namespace

QImage PrerenderedPicture(const QString& picture, QSize pixelSize) {
  return ImageFromResource(kPictureFolder + picture + QLatin1Char('/') + SizeName(pixelSize));
}

QImage PrerenderedBackground() {
  return ImageFromResource(kPictureFolder + QStringLiteral("background/natural"));
}

QList<QSize> PrerenderedSizes(const QString& picture) {
  QList<QSize> sizes;
  const QStringList names = QDir(kPictureFolder + picture).entryList(QDir::Files);
  for (const QString& name : names) {
    const QStringList parts = name.split(QLatin1Char('x'));
    if (parts.size() == 2) {
      sizes.append(QSize(parts[0].toInt(), parts[1].toInt()));
    }
  }
  // Orders by area, so 16x16 (256) comes before 32x24 (768); equal areas keep no guaranteed order.
  std::sort(sizes.begin(), sizes.end(),
            [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
  return sizes;
}
