#include "script/code_page.h"

#include <QTest>

class CodePageTest final : public QObject {
  Q_OBJECT

 private slots:
  // Every byte is one character and back, so any file line survives a load
  // and a save byte for byte.
  void everyByteRoundTrips() {
    QByteArray bytes;
    for (int byte = 0; byte <= 255; ++byte) {
      bytes += static_cast<char>(byte);
    }
    const QString text = DecodeWindows1252(bytes);
    QCOMPARE(text.size(), 256);
    QCOMPARE(EncodeWindows1252(text), bytes);
  }

  void characters_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::addRow("ASCII") << QByteArray("bind a vstr speed1")
                           << QStringLiteral("bind a vstr speed1");
    QTest::addRow("euro sign") << QByteArray("\x80") << QStringLiteral(u"\u20ac");
    QTest::addRow("quotes and dashes") << QByteArray("\x91\x92\x93\x94\x96\x97")
                                       << QStringLiteral(u"\u2018\u2019\u201c\u201d\u2013\u2014");
    QTest::addRow("letters with marks")
        << QByteArray("\x8a\x8e\x9a\x9e\x9f") << QStringLiteral(u"\u0160\u017d\u0161\u017e\u0178");
    QTest::addRow("undefined bytes keep their C1 control")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::addRow("Latin-1 half") << QByteArray("\xa0\xe9\xff")
                                  << QStringLiteral(u"\u00a0\u00e9\u00ff");
  }
  void characters() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeWindows1252(bytes), text);
    QCOMPARE(EncodeWindows1252(text), bytes);
  }

  void missingCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("Cyrillic") << QStringLiteral(u"name \u0416") << QByteArray("name ?");
    QTest::addRow("C1 control that Windows-1252 redefines")
        << QStringLiteral(u"\u0080\u009f") << QByteArray("??");
    QTest::addRow("outside the first 65536 is one character")
        << QStringLiteral(u"a\U0001F600b") << QByteArray("a?b");
    QTest::addRow("two of them") << QStringLiteral(u"\U0001F600\U0001D11E") << QByteArray("??");
    QTest::addRow("lone high surrogate") << QString(QChar(0xD83D)) + u'x' << QByteArray("?x");
    QTest::addRow("lone low surrogate") << QString(QChar(0xDE00)) << QByteArray("?");
    QTest::addRow("high surrogate at the end") << u'x' + QString(QChar(0xD83D)) << QByteArray("x?");
  }
  void missingCharacters() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeWindows1252(text), bytes);
  }
};

QTEST_GUILESS_MAIN(CodePageTest)
#include "tst_code_page.moc"
