/*
 * Checks that BuildPhotonJumpLines wraps the key in double quotes, unchanged, in a bind line that
 * runs "rocketjump". Its set line is one fixed string whatever the key.
 */
#include "builders/photon_jump.h"
#include "script/script_document.h"

#include <QTest>

namespace {

// The set line expected byte for byte; tst_script_file.cpp holds the same text as
// kPhotonJumpSetLineBytes.
const QString kSetLine = QStringLiteral(
    "set \"rocketjump\" \"cl_pitchspeed 15000;+lookdown;wait;wait;wait;+attack;+moveup;"
    "cl_pitchspeed 140;wait;wait;wait;-lookdown;wait;wait;-attack;-moveup;cl_pitchspeed 1000;"
    "wait;wait;+lookup;cl_pitchspeed 3000;wait;wait;wait;-lookup\"");

}  // namespace

class PhotonJumpTest final : public QObject {
  Q_OBJECT

 private slots:

  void lines_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("bindLine");

    QTest::addRow("start key") << QStringLiteral("ctrl")
                               << QStringLiteral("bind \"ctrl\" vstr \"rocketjump\"");
    // A null key gives an empty pair of quotes rather than an error.
    QTest::addRow("empty key") << QString() << QStringLiteral("bind \"\" vstr \"rocketjump\"");
    QTest::addRow("key with blanks") << QStringLiteral(" left ctrl ")
                                     << QStringLiteral("bind \" left ctrl \" vstr \"rocketjump\"");
    QTest::addRow("key case kept")
        << QStringLiteral("MOUSE2") << QStringLiteral("bind \"MOUSE2\" vstr \"rocketjump\"");
  }
  void lines() {
    QFETCH(QString, key);
    QFETCH(QString, bindLine);
    const KeyFunctionLines lines = BuildPhotonJumpLines(key, kQuoteText);
    QCOMPARE(lines.bindLine, bindLine);
    // The set line never depends on the key.
    QCOMPARE(lines.setLine, kSetLine);
    // The length check catches a change to kSetLine itself as well as to the builder.
    QCOMPARE(lines.setLine.size(), 227);
  }
};

QTEST_GUILESS_MAIN(PhotonJumpTest)
#include "tst_photon_jump.moc"
