// Draws one SVG picture into raw pixels at build time, with the calls the
// program would otherwise make at every start, so the running program needs no
// SVG renderer. Two ways, as the program uses its pictures:
//
//   render_picture OUTPUT INPUT.svg natural FILL   the picture at its own size on
//                                                 an opaque colour (#rrggbb), as a
//                                                 window background is drawn
//   render_picture OUTPUT INPUT.svg WIDTHxHEIGHT   the picture fitted into that
//                                                 size on transparency, as an icon
//                                                 is drawn for that size
//
// OUTPUT holds a 16-byte header (the magic "ZPX1", then width, height and the
// QImage format as little-endian 32-bit numbers) followed by the rows of
// pixels, four bytes a pixel, as the image holds them in memory.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "render_picture: %s\n", qUtf8Printable(message));
  return 1;
}

QSize ParseSize(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('x'));
  if (parts.size() != 2) {
    return {};
  }
  return QSize(parts[0].toInt(), parts[1].toInt());
}

// What a window does for its background: a pixmap of the picture's own size,
// filled with the background colour, the picture painted over it. A pixmap
// without alpha holds 32-bit RGB.
QImage RenderBackground(QSvgRenderer& renderer, const QColor& fill) {
  QImage image(renderer.defaultSize(), QImage::Format_RGB32);
  image.fill(fill);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// What an icon does when asked for a size: the picture scaled to fit, keeping
// its proportions, painted on transparency.
QImage RenderIcon(QSvgRenderer& renderer, QSize size) {
  QSize actual = renderer.defaultSize();
  actual.scale(size, Qt::KeepAspectRatio);
  QImage image(actual, QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

bool WritePixels(const QString& path, const QImage& image) {
  QByteArray bytes;
  const auto append = [&bytes](quint32 value) {
    const quint32 little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
  };
  bytes.append("ZPX1", 4);
  append(static_cast<quint32>(image.width()));
  append(static_cast<quint32>(image.height()));
  append(static_cast<quint32>(image.format()));
  const qsizetype rowBytes = static_cast<qsizetype>(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y) {
    bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    return Fail(QStringLiteral("usage: render_picture OUTPUT INPUT.svg natural FILL | WxH"));
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  const QString input = QString::fromLocal8Bit(argv[2]);
  const QString how = QString::fromLocal8Bit(argv[3]);

  QSvgRenderer renderer(input);
  if (!renderer.isValid()) {
    return Fail(QStringLiteral("cannot read the picture %1").arg(input));
  }
  QImage image;
  if (how == QLatin1String("natural")) {
    const QColor fill = argc > 4 ? QColor(QString::fromLatin1(argv[4])) : QColor();
    if (!fill.isValid()) {
      return Fail(QStringLiteral("a background needs a fill colour"));
    }
    image = RenderBackground(renderer, fill);
  } else {
    const QSize size = ParseSize(how);
    if (size.isEmpty()) {
      return Fail(QStringLiteral("not a size: %1").arg(how));
    }
    image = RenderIcon(renderer, size);
  }
  if (image.isNull() || !WritePixels(output, image)) {
    return Fail(QStringLiteral("cannot write %1").arg(output));
  }
  return 0;
}
