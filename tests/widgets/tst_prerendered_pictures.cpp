/*
 * Checks that the pictures SharedIcon and BackgroundPicture hand out match what QIcon and
 * QSvgRenderer draw from the SVG artwork at run time. Each test builds a reference from the .svg
 * file found through ArtworkFile, builds the same picture through the program's accessor, and
 * compares the two images pixel by pixel. The data-driven icon test covers each listed size and
 * mode at both pixel ratios. The other tests cover painting into a box, a size with no listed
 * rendering, the background, and that the background's pixels are read in place from the
 * resources.
 */
#include "ui/form_window.h"
#include "ui/shared_icon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

namespace {

// Joins the artwork directory given at build time with the picture name and ".svg", so "letter"
// names letter.svg in that directory.
QString ArtworkFile(const QString& picture) {
  return QStringLiteral(ZORVANDEL_ARTWORK_DIR "/") + picture + QStringLiteral(".svg");
}

}  // namespace

// The pictures drawn when the program is built are, pixel for pixel, what the
// SVG renderer draws at run time for every size the program shows them.
class PrerenderedPicturesTest final : public QObject {
  Q_OBJECT

 private slots:
  void iconsMatchTheRenderer_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("mode");
    const struct {
      const char* picture;
      int size;
      QIcon::Mode mode;
    } rows[] = {
        {"window_icon", 16, QIcon::Normal},          {"window_icon", 20, QIcon::Normal},
        {"window_icon", 22, QIcon::Normal},          {"window_icon", 24, QIcon::Normal},
        {"window_icon", 32, QIcon::Normal},          {"window_icon", 64, QIcon::Normal},
        {"window_icon", 128, QIcon::Normal},         {"window_icon", 24, QIcon::Selected},
        {"main_menu_picture", 32, QIcon::Normal},    {"letter", 32, QIcon::Normal},
        {"launch_single_player", 33, QIcon::Normal}, {"launch_holomatch", 33, QIcon::Normal},
        {"back_arrow", 16, QIcon::Normal},           {"back_arrow", 16, QIcon::Active},
        {"back_arrow", 16, QIcon::Disabled},
    };
    // Fifteen rows times two ratios give thirty test rows; the 2.0 rows check the renderings made
    // at twice the pixel size.
    for (const auto& row : rows) {
      for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("%s %d at %g mode %d", row.picture, row.size, ratio, int(row.mode))
            << QString::fromUtf8(row.picture) << row.size << ratio << int(row.mode);
      }
    }
  }

  void iconsMatchTheRenderer() {
    QFETCH(QString, picture);
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    QFETCH(int, mode);
    const QIcon drawn(ArtworkFile(picture));
    const QIcon prerendered = SharedIcon(picture);
    // The mode travels through the data table as an int and is cast back here.
    const auto iconMode = static_cast<QIcon::Mode>(mode);
    const QPixmap expected = drawn.pixmap(QSize(size, size), ratio, iconMode);
    const QPixmap actual = prerendered.pixmap(QSize(size, size), ratio, iconMode);
    // A null reference would mean the SVG drew nothing, and comparing against it would prove
    // nothing.
    QVERIFY(!expected.isNull());
    // Checked before the pixels so that a wrong pixel ratio is reported on its own rather than as
    // an image mismatch.
    QCOMPARE(actual.devicePixelRatio(), expected.devicePixelRatio());
    QCOMPARE(actual.toImage(), expected.toImage());
  }

  // Where an icon is painted into a box, as the notification area does.
  void paintedIconMatchesTheRenderer_data() {
    QTest::addColumn<int>("size");
    QTest::addRow("16") << 16;
    QTest::addRow("22") << 22;
    QTest::addRow("24") << 24;
    QTest::addRow("32") << 32;
  }

  void paintedIconMatchesTheRenderer() {
    QFETCH(int, size);
    const auto paint = [size](const QIcon& icon) {
      // Both icons are painted onto the same transparent premultiplied canvas, so only their
      // drawing can differ.
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      icon.paint(&painter, image.rect());
      return image;
    };
    QCOMPARE(paint(SharedIcon(QStringLiteral("window_icon"))),
             paint(QIcon(ArtworkFile(QStringLiteral("window_icon")))));
  }

  // A size no rendering was made for still gives the picture at that size.
  void otherSizesAreScaled() {
    // 27 is in no row of iconsMatchTheRenderer_data, so this size has to come from scaling.
    const QPixmap pixmap = SharedIcon(QStringLiteral("window_icon")).pixmap(QSize(27, 27), 1.0);
    QCOMPARE(pixmap.size(), QSize(27, 27));
    // The centre pixel (13, 13) must be fully opaque, showing that the picture was drawn there and
    // not left empty.
    QVERIFY(pixmap.toImage().pixelColor(13, 13).alpha() == 255);
  }

  void backgroundMatchesTheRenderer() {
    QSvgRenderer renderer(ArtworkFile(QStringLiteral("background")));
    QPixmap expected(renderer.defaultSize());
    // The SVG is drawn over this solid fill, so the expected picture has no transparent pixels,
    // and the prerendered background must equal that composite.
    expected.fill(QColor(0xE0, 0xE0, 0xE0));
    {
      // The painter lives in its own block so that it ends before the pixmap is read.
      QPainter painter(&expected);
      renderer.render(&painter);
    }
    QCOMPARE(BackgroundPicture().toImage(), expected.toImage());
  }

  // The pixels stay in the resources; no window holds a copy of them.
  void backgroundIsNotCopied() {
    const QResource resource(QStringLiteral(":/zorvandel/pictures/background/natural"));
    QVERIFY(resource.isValid());
    // The image's pixel data must start at a fixed offset inside the resource's own bytes, which
    // holds only when the image wraps the resource memory instead of copying it.
    QCOMPARE(BackgroundPicture().toImage().constBits(), resource.data() + 16);
  }
};

QTEST_MAIN(PrerenderedPicturesTest)

#include "tst_prerendered_pictures.moc"
