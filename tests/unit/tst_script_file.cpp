#include "builders/key_function_lines.h"
#include "builders/photon_jump.h"
#include "script/blank_script.h"
#include "script/code_page.h"
#include "script/script_file.h"
#include "script/script_line_splitter.h"
#include "support/worked_example.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray NumberedLines(int first, int last, const QByteArray& lineEnd) {
  QByteArray bytes;
  for (int n = first; n <= last; ++n) {
    bytes += "line " + QByteArray::number(n) + lineEnd;
  }
  return bytes;
}

QStringList NumberedTexts(int first, int last) {
  QStringList texts;
  for (int n = first; n <= last; ++n) {
    texts << QStringLiteral("line %1").arg(n);
  }
  return texts;
}

QStringList TextsOf(const ScriptDocument& document) {
  return QStringList(document.begin(), document.end());
}

ScriptDocument DocumentOf(const QStringList& texts) {
  ScriptDocument document;
  std::copy(texts.begin(), texts.end(), document.begin());
  return document;
}

const QByteArray kPhotonJumpSetLineBytes =
    "set \"rocketjump\" \"cl_pitchspeed 15000;+lookdown;wait;wait;wait;+attack;+moveup;"
    "cl_pitchspeed 140;wait;wait;wait;-lookdown;wait;wait;-attack;-moveup;cl_pitchspeed 1000;"
    "wait;wait;+lookup;cl_pitchspeed 3000;wait;wait;wait;-lookup\"";

}  // namespace

class ScriptFileTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    path_ = folder_.filePath(QStringLiteral("autoexec.cfg"));
  }
  void cleanup() { QFile::remove(path_); }

  void workedExampleBytes() {
    const QByteArray empty = "-- Emty --\r\n";
    const QByteArray expected =
        "bind a vstr speed1\r\n"
        "set speed1 \"g_speed 300\"\r\n"
        "bind b vstr grav2\r\n"
        "set grav2 \"g_gravity 300\"\r\n" +
        empty + empty + "bind \"ctrl\" vstr \"rocketjump\"\r\n" + kPhotonJumpSetLineBytes + "\r\n" +
        empty.repeated(8) + "seta cg_fov 110\r\n" + empty.repeated(8);
    QCOMPARE(kPhotonJumpSetLineBytes.size(), 227);

    QCOMPARE(SaveScript(path_, WorkedExampleDocument()), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);

    // Every line comes back in its own slot, and saving it again changes no byte.
    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    const LoadedScript& loaded = std::get<LoadedScript>(outcome);
    QCOMPARE(TextsOf(loaded.lines), TextsOf(WorkedExampleDocument()));
    QVERIFY(!loaded.hasMoreLines);
    QCOMPARE(SaveScript(path_, loaded.lines), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
  }

  void blankScriptBytes() {
    const QByteArray expected = QByteArray("-- Emty --\r\n").repeated(25);
    QCOMPARE(expected.size(), 300);
    WriteAll(path_, NumberedLines(1, 40, "\r\n"));

    QCOMPARE(WriteBlankScript(path_, BlankScriptDocument()), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
    QCOMPARE(WriteBlankScript(path_, BlankScriptDocument()), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
  }

  void saveCreatesTheFile() {
    QVERIFY(!QFile::exists(path_));
    QCOMPARE(SaveScript(path_, DocumentOf(NumberedTexts(1, 25))), std::nullopt);
    QCOMPARE(ReadAll(path_), NumberedLines(1, 25, "\r\n"));
  }

  // A line of the file, placed in slots 1, 17 and 25, loads as the given text
  // and a save writes its bytes back unchanged.
  void lineRoundTrip_data() {
    QTest::addColumn<QByteArray>("lineBytes");
    QTest::addColumn<QString>("text");

    QTest::addRow("comma inside quotes")
        << QByteArray("bind x \"say hi, all\"") << QStringLiteral("bind x \"say hi, all\"");
    QTest::addRow("commas") << QByteArray("a,b,,c,") << QStringLiteral("a,b,,c,");
    QTest::addRow("leading blanks")
        << QByteArray("   seta cg_fov 100") << QStringLiteral("   seta cg_fov 100");
    QTest::addRow("trailing blanks")
        << QByteArray("seta cg_fov 100  ") << QStringLiteral("seta cg_fov 100  ");
    QTest::addRow("enclosing quotes")
        << QByteArray("\"seta cg_fov 100\"") << QStringLiteral("\"seta cg_fov 100\"");
    QTest::addRow("tabs") << QByteArray("\tbind\tx\t") << QStringLiteral("\tbind\tx\t");
    QTest::addRow("empty") << QByteArray() << QString();
    QTest::addRow("blanks only") << QByteArray("   ") << QStringLiteral("   ");
    QTest::addRow("bare number") << QByteArray("1.50") << QStringLiteral("1.50");
    QTest::addRow("between hash signs") << QByteArray("#TRUE#") << QStringLiteral("#TRUE#");
    QTest::addRow("Windows-1252 letters") << QByteArray("\x80 \x8a\x9f \xe9\xff")
                                          << QStringLiteral(u"\u20ac \u0160\u0178 \u00e9\u00ff");
    QTest::addRow("undefined Windows-1252 bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::addRow("100,000 characters") << QByteArray(100'000, 'w') << QString(100'000, u'w');

    QByteArray everyByte;
    for (int byte = 1; byte <= 255; ++byte) {
      if (byte != '\r' && byte != '\n') {
        everyByte += static_cast<char>(byte);
      }
    }
    QTest::addRow("every byte but CR and LF") << everyByte << DecodeWindows1252(everyByte);
  }
  void lineRoundTrip() {
    QFETCH(QByteArray, lineBytes);
    QFETCH(QString, text);
    QByteArray file = lineBytes + "\r\n" + NumberedLines(2, 16, "\r\n") + lineBytes + "\r\n" +
                      NumberedLines(18, 24, "\r\n") + lineBytes + "\r\n";
    WriteAll(path_, file);

    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    const LoadedScript& loaded = std::get<LoadedScript>(outcome);
    QStringList expected = NumberedTexts(1, 25);
    expected[0] = expected[16] = expected[24] = text;
    QCOMPARE(TextsOf(loaded.lines), expected);
    QVERIFY(!loaded.hasMoreLines);

    QCOMPARE(SaveScript(path_, loaded.lines), std::nullopt);
    QCOMPARE(ReadAll(path_), file);
  }

  // Any 25 texts of the code page without line ends survive a save and a load.
  void randomDocumentsRoundTrip() {
    QRandomGenerator random(2024);
    for (int round = 0; round < 200; ++round) {
      QByteArray file;
      for (int line = 0; line < kScriptLineCount; ++line) {
        const int length = random.bounded(0, 300);
        for (int i = 0; i < length; ++i) {
          char byte = 0;
          do {
            byte = static_cast<char>(random.bounded(1, 256));
          } while (byte == '\r' || byte == '\n');
          file += byte;
        }
        file += "\r\n";
      }
      WriteAll(path_, file);
      const LoadOutcome outcome = LoadScript(path_);
      QVERIFY(std::holds_alternative<LoadedScript>(outcome));
      const ScriptDocument document = std::get<LoadedScript>(outcome).lines;

      QCOMPARE(SaveScript(path_, document), std::nullopt);
      QCOMPARE(ReadAll(path_), file);
      const LoadOutcome again = LoadScript(path_);
      QVERIFY(std::holds_alternative<LoadedScript>(again));
      QCOMPARE(TextsOf(std::get<LoadedScript>(again).lines), TextsOf(document));
    }
  }

  void load_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");  // empty when the load fails with 62
    QTest::addColumn<bool>("hasMoreLines");

    const QStringList numbered = NumberedTexts(1, 25);
    QTest::addRow("25 lines, CR LF") << NumberedLines(1, 25, "\r\n") << numbered << false;
    QTest::addRow("25 lines, LF") << NumberedLines(1, 25, "\n") << numbered << false;
    QTest::addRow("25 lines, lone CR") << NumberedLines(1, 25, "\r") << numbered << false;
    QTest::addRow("mixed line ends")
        << NumberedLines(1, 8, "\r\n") + NumberedLines(9, 16, "\n") + NumberedLines(17, 25, "\r")
        << numbered << false;
    QTest::addRow("no final line end")
        << NumberedLines(1, 24, "\r\n") + "line 25" << numbered << false;
    QTest::addRow("26 lines") << NumberedLines(1, 26, "\r\n") << numbered << true;
    QTest::addRow("30 lines") << NumberedLines(1, 30, "\r\n") << numbered << true;
    QTest::addRow("26th line without line end")
        << NumberedLines(1, 25, "\r\n") + "x" << numbered << true;
    QTest::addRow("empty 26th line") << NumberedLines(1, 25, "\r\n") + "\r\n" << numbered << true;
    QTest::addRow("empty 26th line after lone CR")
        << NumberedLines(1, 25, "\r") + "\r" << numbered << true;
    QTest::addRow("LF CR is two line ends") << NumberedLines(1, 23, "\r\n") + "line 24\n\r"
                                            << NumberedTexts(1, 24) + QStringList{{}} << false;
    QTest::addRow("25 empty lines")
        << QByteArray("\r\n").repeated(25) << QStringList(25, QString()) << false;
    QTest::addRow("CR LF split between reads")
        << QByteArray(4095, 'x') + "\r\n" + NumberedLines(2, 25, "\r\n")
        << QStringList{QString(4095, u'x')} + NumberedTexts(2, 25) << false;
    QTest::addRow("lines longer than a read")
        << QByteArray(9000, 'y') + "\n" + NumberedLines(2, 24, "\n") + QByteArray(70'000, 'z')
        << QStringList{QString(9000, u'y')} + NumberedTexts(2, 24) +
               QStringList{QString(70'000, u'z')}
        << false;

    QTest::addRow("24 lines") << NumberedLines(1, 24, "\r\n") << QStringList() << false;
    QTest::addRow("24 lines without final line end")
        << NumberedLines(1, 23, "\r\n") + "line 24" << QStringList() << false;
    QTest::addRow("empty file") << QByteArray() << QStringList() << false;
  }
  void load() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QFETCH(bool, hasMoreLines);
    WriteAll(path_, file);

    const LoadOutcome outcome = LoadScript(path_);
    if (lines.isEmpty()) {
      QVERIFY(std::holds_alternative<ScriptFileError>(outcome));
      QCOMPARE(std::get<ScriptFileError>(outcome),
               (ScriptFileError{62, QStringLiteral("Input past end of file")}));
    } else {
      QVERIFY(std::holds_alternative<LoadedScript>(outcome));
      QCOMPARE(TextsOf(std::get<LoadedScript>(outcome).lines), lines);
      QCOMPARE(std::get<LoadedScript>(outcome).hasMoreLines, hasMoreLines);
    }
    QCOMPARE(ReadAll(path_), file);

    // However the bytes arrive, the lines are the same.
    ScriptLineSplitter splitter;
    for (qsizetype size = 1; size <= file.size() && !splitter.isDone(); ++size) {
      splitter.scan(QByteArrayView(file).first(size));
    }
    splitter.finish();
    if (lines.isEmpty()) {
      QVERIFY(splitter.lineCount() < kScriptLineCount);
      return;
    }
    QCOMPARE(splitter.lineCount(), kScriptLineCount);
    QCOMPARE(splitter.hasMoreLines(), hasMoreLines);
    for (int i = 0; i < kScriptLineCount; ++i) {
      QCOMPARE(DecodeWindows1252(splitter.line(file, i)), lines.at(i));
    }
  }

  // The first 25 lines of a file of a gigabyte load without reading the rest.
  void hugeFileLoadsItsFirstLines() {
    WriteAll(path_, NumberedLines(1, 25, "\r\n"));
    QFile file(path_);
    QVERIFY(file.resize(qint64{1} << 30));  // sparse: the rest reads as zero bytes

    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    QCOMPARE(TextsOf(std::get<LoadedScript>(outcome).lines), NumberedTexts(1, 25));
    QVERIFY(std::get<LoadedScript>(outcome).hasMoreLines);
  }

  // A save after loading a longer file keeps exactly the 25 slots.
  void saveDropsLinesAfterThe25th() {
    WriteAll(path_, NumberedLines(1, 30, "\n"));
    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    QCOMPARE(SaveScript(path_, std::get<LoadedScript>(outcome).lines), std::nullopt);
    QCOMPARE(ReadAll(path_), NumberedLines(1, 25, "\r\n"));
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("autoexec.cfg")});
  }

 private:
  QTemporaryDir folder_;
  QString path_;
};

QTEST_GUILESS_MAIN(ScriptFileTest)
#include "tst_script_file.moc"
