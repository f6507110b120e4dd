#include "game/colour_codes.h"

#include <QTest>

using namespace Qt::StringLiterals;

class ColourCodesTest final : public QObject {
  Q_OBJECT

 private slots:
  void colours_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<ColouredText>>("runs");
    QTest::addColumn<bool>("hasCode");

    constexpr quint32 black = 0xff000000u;
    constexpr quint32 red = 0xffff0000u;
    constexpr quint32 green = 0xff00ff00u;
    constexpr quint32 yellow = 0xffffff00u;
    constexpr quint32 blue = 0xff0000ffu;
    constexpr quint32 cyan = 0xff00ffffu;
    constexpr quint32 magenta = 0xffff00ffu;
    constexpr quint32 white = 0xffffffffu;
    using Runs = QList<ColouredText>;
    QTest::addRow("plain") << u"Red Shirt"_s << Runs{{u"Red Shirt"_s, white}} << false;
    QTest::addRow("empty") << QString() << Runs{} << false;
    QTest::addRow("two colours") << u"^1Red^7Five"_s << Runs{{u"Red"_s, red}, {u"Five"_s, white}}
                                 << true;
    QTest::addRow("all digits") << u"^0a^1b^2c^3d^4e^5f^6g^7h"_s
                                << Runs{{u"a"_s, black},   {u"b"_s, red},  {u"c"_s, green},
                                        {u"d"_s, yellow},  {u"e"_s, blue}, {u"f"_s, cyan},
                                        {u"g"_s, magenta}, {u"h"_s, white}}
                                << true;
    QTest::addRow("8 is black, 9 red")
        << u"^8x^9y"_s << Runs{{u"x"_s, black}, {u"y"_s, red}} << true;
    QTest::addRow("letters") << u"^2m^oM^dm"_s
                             << Runs{{u"m"_s, green}, {u"M"_s, white}, {u"m"_s, blue}} << true;
    QTest::addRow("same colour twice") << u"^1a^1b"_s << Runs{{u"ab"_s, red}} << true;
    QTest::addRow("code at the end") << u"Kimi^3"_s << Runs{{u"Kimi"_s, white}} << true;
    QTest::addRow("caret alone at the end") << u"a^"_s << Runs{{u"a^"_s, white}} << false;
    QTest::addRow("double caret shows one")
        << u"^^1x"_s << Runs{{u"^"_s, white}, {u"x"_s, red}} << true;
    QTest::addRow("caret and blank") << u"a^ b"_s << Runs{{u"a"_s, white}, {u"b"_s, black}} << true;
  }
  void colours() {
    QFETCH(QString, text);
    QFETCH(QList<ColouredText>, runs);
    QFETCH(bool, hasCode);
    QCOMPARE(SplitColourCodes(text), runs);
    QCOMPARE(HasColourCode(text), hasCode);
  }
};

QTEST_GUILESS_MAIN(ColourCodesTest)
#include "tst_colour_codes.moc"
