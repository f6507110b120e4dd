/*
 * Tests how script files are read and written. LoadScript reads only up to the 25th line end,
 * decoding each line from Windows-1252, and returns either the 25 slot texts with a flag for
 * whether anything follows, or a numbered error. SaveScript writes the 25 slots with CR LF, then
 * copies every byte after the 25th line end of the file as it is on disk at save time.
 * WriteBlankScript writes the 25 slots alone. ScriptLineSplitter is fed the same files one byte at
 * a time and must find the same lines. Every test works on autoexec.cfg in one temporary directory
 * that init points path_ at and cleanup empties.
 */
#include "builders/key_function_lines.h"
#include "builders/photon_jump.h"
#include "script/blank_script.h"
#include "script/code_page.h"
#include "script/script_file.h"
#include "script/script_line_splitter.h"
#include "support/file_bytes.h"
#include "support/worked_example.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <variant>

#include <sys/stat.h>

namespace {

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

// A figure of /proc/self/status in KiB, or -1.
qint64 StatusKiB(const char* name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return -1;
  }
  const QByteArray prefix = QByteArray(name) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(prefix)) {
      // A line such as "VmHWM:   51200 kB" gives 51200: the text after the colon is trimmed and
      // its first word parsed; a word that does not parse gives 0, not -1.
      return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
  }
  return -1;
}

QStringList TextsOf(const ScriptDocument& document) {
  // Copies the slots in order, so two documents compare as plain lists of texts.
  return QStringList(document.begin(), document.end());
}

ScriptDocument DocumentOf(const QStringList& texts) {
  ScriptDocument document;
  // std::copy overwrites the default document's slots and does not grow it, so texts must not
  // outnumber them; every caller passes 25.
  std::copy(texts.begin(), texts.end(), document.begin());
  return document;
}

// The photon jump set line as raw bytes, to splice into expected file contents; 227 bytes.
const QByteArray kPhotonJumpSetLineBytes =
    "set \"rocketjump\" \"cl_pitchspeed 15000;+lookdown;wait;wait;wait;+attack;+moveup;"
    "cl_pitchspeed 140;wait;wait;wait;-lookdown;wait;wait;-attack;-moveup;cl_pitchspeed 1000;"
    "wait;wait;+lookup;cl_pitchspeed 3000;wait;wait;wait;-lookup\"";

}  // namespace

class ScriptFileTest final : public QObject {
  Q_OBJECT

 private slots:
  // folder_ lives as long as the test object, so all tests share one directory; only path_ is set
  // again before each test.
  void init() {
    QVERIFY(folder_.isValid());
    path_ = folder_.filePath(QStringLiteral("autoexec.cfg"));
  }
  // Removing the file after each test means the next one starts with no autoexec.cfg.
  void cleanup() { QFile::remove(path_); }

  void workedExampleBytes() {
    const QByteArray empty = "-- Emty --\r\n";
    // The worked example's 25 slots as written: each line ends in CR LF and an empty slot is
    // written as the marker line, 4 + 2 + 2 + 8 + 1 + 8 = 25 lines.
    const QByteArray expected =
        "bind a vstr speed1\r\n"
        "set speed1 \"g_speed 300\"\r\n"
        "bind b vstr grav2\r\n"
        "set grav2 \"g_gravity 300\"\r\n" +
        empty + empty + "bind \"ctrl\" vstr \"rocketjump\"\r\n" + kPhotonJumpSetLineBytes + "\r\n" +
        empty.repeated(8) + "seta cg_fov 110\r\n" + empty.repeated(8);
    QCOMPARE(kPhotonJumpSetLineBytes.size(), 227);

    // SaveScript returns std::nullopt on success.
    QCOMPARE(SaveScript(path_, WorkedExampleDocument()), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);

    // Every line comes back in its own slot, and saving it again changes no byte.
    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    const LoadedScript& loaded = std::get<LoadedScript>(outcome);
    QCOMPARE(TextsOf(loaded.lines), TextsOf(WorkedExampleDocument()));
    // Nothing follows the 25th CR LF of a freshly saved file.
    QVERIFY(!loaded.hasMoreLines);
    QCOMPARE(SaveScript(path_, loaded.lines), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
  }

  void blankScriptBytes() {
    // 25 marker lines of 12 bytes each make 300 bytes.
    const QByteArray expected = QByteArray("-- Emty --\r\n").repeated(25);
    QCOMPARE(expected.size(), 300);
    // The file starts with 40 lines, so the check shows that a blank script, unlike SaveScript,
    // keeps nothing past its 25 lines; writing it twice shows it gives the same bytes over its own
    // output.
    QVERIFY(WriteAll(path_, NumberedLines(1, 40, "\r\n")));

    QCOMPARE(WriteBlankScript(path_, BlankScriptDocument()), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
    QCOMPARE(WriteBlankScript(path_, BlankScriptDocument()), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
  }

  void saveCreatesTheFile() {
    // cleanup removed the file, so this save must create it.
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
    // Bytes of the Windows-1252 code page load as their letters, such as 0x80 as the euro sign,
    // and save back as the same bytes.
    QTest::addRow("Windows-1252 letters") << QByteArray("\x80 \x8a\x9f \xe9\xff")
                                          << QStringLiteral(u"\u20ac \u0160\u0178 \u00e9\u00ff");
    // Bytes the code page leaves undefined load as the code point of the same number.
    QTest::addRow("undefined Windows-1252 bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::addRow("100,000 characters") << QByteArray(100'000, 'w') << QString(100'000, u'w');

    // Bytes 1 to 255 except CR and LF, 253 in all; the expected text comes from DecodeWindows1252
    // itself, so this row checks the round trip, not each letter.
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
    // The test line goes into slots 1, 17 and 25 (indices 0, 16 and 24) with numbered lines
    // between, so it is checked at the first slot, in the middle and right before the end of the
    // file.
    QByteArray file = lineBytes + "\r\n" + NumberedLines(2, 16, "\r\n") + lineBytes + "\r\n" +
                      NumberedLines(18, 24, "\r\n") + lineBytes + "\r\n";
    QVERIFY(WriteAll(path_, file));

    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    const LoadedScript& loaded = std::get<LoadedScript>(outcome);
    QStringList expected = NumberedTexts(1, 25);
    expected[0] = expected[16] = expected[24] = text;
    QCOMPARE(TextsOf(loaded.lines), expected);
    QVERIFY(!loaded.hasMoreLines);

    QCOMPARE(SaveScript(path_, loaded.lines), std::nullopt);
    // The save must give back the file byte for byte, including its CR LF ends.
    QCOMPARE(ReadAll(path_), file);
  }

  // Any 25 texts of the code page without line ends survive a save and a load.
  void randomDocumentsRoundTrip() {
    // A fixed seed makes the 200 rounds the same on every run, so a failing file can be
    // reproduced.
    QRandomGenerator random(2024);
    for (int round = 0; round < 200; ++round) {
      QByteArray file;
      for (int line = 0; line < kScriptLineCount; ++line) {
        // Each line has 0 to 299 bytes from 1 to 255, with CR and LF drawn again, so every file
        // has exactly 25 lines and nothing after them.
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
      QVERIFY(WriteAll(path_, file));
      const LoadOutcome outcome = LoadScript(path_);
      QVERIFY(std::holds_alternative<LoadedScript>(outcome));
      const ScriptDocument document = std::get<LoadedScript>(outcome).lines;

      QCOMPARE(SaveScript(path_, document), std::nullopt);
      // The save must give back the random file exactly, and a second load must give the same
      // texts.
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
    // CR LF, LF and a lone CR each end a line, and so does any mix of them: all four rows load the
    // same 25 texts.
    QTest::addRow("25 lines, CR LF") << NumberedLines(1, 25, "\r\n") << numbered << false;
    QTest::addRow("25 lines, LF") << NumberedLines(1, 25, "\n") << numbered << false;
    QTest::addRow("25 lines, lone CR") << NumberedLines(1, 25, "\r") << numbered << false;
    QTest::addRow("mixed line ends")
        << NumberedLines(1, 8, "\r\n") + NumberedLines(9, 16, "\n") + NumberedLines(17, 25, "\r")
        << numbered << false;
    QTest::addRow("no final line end")
        << NumberedLines(1, 24, "\r\n") + "line 25" << numbered << false;
    // hasMoreLines is true as soon as any byte follows the 25th line end, even if that byte only
    // starts an empty line or a line of one letter with no end.
    QTest::addRow("26 lines") << NumberedLines(1, 26, "\r\n") << numbered << true;
    QTest::addRow("30 lines") << NumberedLines(1, 30, "\r\n") << numbered << true;
    QTest::addRow("26th line without line end")
        << NumberedLines(1, 25, "\r\n") + "x" << numbered << true;
    QTest::addRow("empty 26th line") << NumberedLines(1, 25, "\r\n") + "\r\n" << numbered << true;
    // After a lone CR the next byte decides: a second CR is not the LF of a pair, so it ends an
    // empty 26th line.
    QTest::addRow("empty 26th line after lone CR")
        << NumberedLines(1, 25, "\r") + "\r" << numbered << true;
    QTest::addRow("LF CR is two line ends") << NumberedLines(1, 23, "\r\n") + "line 24\n\r"
                                            << NumberedTexts(1, 24) + QStringList{{}} << false;
    QTest::addRow("25 empty lines")
        << QByteArray("\r\n").repeated(25) << QStringList(25, QString()) << false;
    // The CR is the 4096th byte and its LF the 4097th; together they must still make one line end,
    // not an extra empty line.
    QTest::addRow("CR LF split between reads")
        << QByteArray(4095, 'x') + "\r\n" + NumberedLines(2, 25, "\r\n")
        << QStringList{QString(4095, u'x')} + NumberedTexts(2, 25) << false;
    QTest::addRow("lines longer than a read")
        << QByteArray(9000, 'y') + "\n" + NumberedLines(2, 24, "\n") + QByteArray(70'000, 'z')
        << QStringList{QString(9000, u'y')} + NumberedTexts(2, 24) +
               QStringList{QString(70'000, u'z')}
        << false;

    // Fewer than 25 line ends, an empty file included, fails with error 62 and the message checked
    // in load().
    QTest::addRow("24 lines") << NumberedLines(1, 24, "\r\n") << QStringList() << false;
    QTest::addRow("24 lines without final line end")
        << NumberedLines(1, 23, "\r\n") + "line 24" << QStringList() << false;
    QTest::addRow("empty file") << QByteArray() << QStringList() << false;
  }
  void load() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QFETCH(bool, hasMoreLines);
    QVERIFY(WriteAll(path_, file));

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
    // A load, whether it fails or not, leaves the file's bytes as they were.
    QCOMPARE(ReadAll(path_), file);

    // However the bytes arrive, the lines and where they end are the same.
    ScriptLineSplitter splitter;
    bool somethingFollows = false;
    for (const char byte : file) {
      // Feeds the splitter one byte at a time; a result of 0 is taken to mean the splitter refused
      // the byte because its 25 lines were already complete, so the byte belongs to what follows.
      if (splitter.scan(QByteArrayView(&byte, 1)) == 0) {
        somethingFollows = true;
        break;
      }
    }
    if (!somethingFollows) {
      // finish is called only when the input ran out without a refused byte, to settle a last line
      // with no end or a pending lone CR.
      splitter.finish();
    }
    QVERIFY(splitter.isComplete());
    if (lines.isEmpty()) {
      // A short file stays below the line count even after finish.
      QVERIFY(splitter.lineCount() < kScriptLineCount);
      return;
    }
    QCOMPARE(splitter.lineCount(), kScriptLineCount);
    QCOMPARE(somethingFollows, hasMoreLines);
    for (int i = 0; i < kScriptLineCount; ++i) {
      const ScriptLineSplitter::Span span = splitter.line(i);
      // Spans are byte offsets into file with an exclusive end; decoding the bytes between them
      // must give the text LoadScript returned, so both agree on where every line starts and ends.
      QCOMPARE(DecodeWindows1252(QByteArrayView(file).sliced(span.begin, span.end - span.begin)),
               lines.at(i));
    }
  }

  // The first 25 lines of a file of a gigabyte load without reading the rest.
  void hugeFileLoadsItsFirstLines() {
    QVERIFY(WriteAll(path_, NumberedLines(1, 25, "\r\n")));
    QFile file(path_);
    QVERIFY(file.resize(qint64{1} << 30));  // sparse: the rest reads as zero bytes

    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    QCOMPARE(TextsOf(std::get<LoadedScript>(outcome).lines), NumberedTexts(1, 25));
    // The zero bytes after the 25th CR LF count as a following line.
    QVERIFY(std::get<LoadedScript>(outcome).hasMoreLines);
  }

  // How far a load reads before it gives up on finding 25 line ends. Zero
  // bytes stand for the body of a huge line: the file is sparse.
  void loadBound_data() {
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("zerosUpTo");  // file size after the zeros
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("errorNumber");  // 0: loads
    QTest::addColumn<qint64>("line25Length");

    // 64 MiB is 67,108,864 bytes; the rows put the 25th line end just inside or just outside that
    // many bytes.
    constexpr qint64 k64MiB = qint64{64} << 20;
    const QByteArray lines24 = NumberedLines(1, 24, "\r\n");
    // A 2,000,000-byte 25th line, far under the bound, loads in full.
    QTest::addRow("2,000,000-character line")
        << lines24 + QByteArray(2'000'000, 'w') + "\r\n"
        << qint64{0} << QByteArray() << 0 << qint64{2'000'000};
    QTest::addRow("25th line end is the last byte of 64 MiB")
        << lines24 << k64MiB - 1 << QByteArray("\n") << 0 << k64MiB - 1 - lines24.size();
    // Here the LF is at offset 67,108,864, one byte past the bound, so the load gives up with
    // error 7.
    QTest::addRow("25th line end one byte past 64 MiB")
        << lines24 << k64MiB << QByteArray("\n") << 7 << qint64{0};
    // No line end at all in the first 64 MiB + 4096 bytes fails the same way.
    QTest::addRow("64 MiB and more without a line end")
        << QByteArray() << k64MiB + 4096 << QByteArray("\r\n") << 7 << qint64{0};
  }
  void loadBound() {
    QFETCH(QByteArray, start);
    QFETCH(qint64, zerosUpTo);
    QFETCH(QByteArray, end);
    QFETCH(int, errorNumber);
    QFETCH(qint64, line25Length);
    {
      QFile file(path_);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QCOMPARE(file.write(start), start.size());
      if (zerosUpTo > 0) {
        QVERIFY(file.resize(zerosUpTo));
        QVERIFY(file.seek(zerosUpTo));
      }
      QCOMPARE(file.write(end), end.size());
    }

    const LoadOutcome outcome = LoadScript(path_);
    if (errorNumber != 0) {
      QVERIFY(std::holds_alternative<ScriptFileError>(outcome));
      QCOMPARE(std::get<ScriptFileError>(outcome),
               (ScriptFileError{7, QStringLiteral("Out of memory")}));
      return;
    }
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    const ScriptDocument& lines = std::get<LoadedScript>(outcome).lines;
    QCOMPARE(lines[23], QStringLiteral("line 24"));
    QCOMPARE(lines[24].size(), line25Length);
  }

  // Sources without an end stop at the bound and are left; one that ends
  // early is short of lines.
  void endlessSourcesStop_data() {
    QTest::addColumn<QString>("writer");  // shell command that writes into the pipe at $0
    QTest::addColumn<int>("errorNumber");

    // Sources with no line end and no end of input must stop at the bound with error 7 instead of
    // reading forever.
    QTest::addRow("pipe fed from /dev/zero") << QStringLiteral("exec cat /dev/zero > \"$0\"") << 7;
    QTest::addRow("pipe of endless lines of one letter")
        << QStringLiteral("yes x | tr -d '\\n' > \"$0\"") << 7;
    // Three lines and then an end of input fail with error 62; 30 lines load.
    QTest::addRow("pipe of three lines") << QStringLiteral("printf 'a\\nb\\nc\\n' > \"$0\"") << 62;
    QTest::addRow("pipe of 30 lines") << QStringLiteral("seq 30 > \"$0\"") << 0;
  }
  void endlessSourcesStop() {
    QFETCH(QString, writer);
    QFETCH(int, errorNumber);
    const QString pipe = folder_.filePath(QStringLiteral("pipe.cfg"));
    QFile::remove(pipe);
    // The FIFO is made anew for each row; sh -c passes the path as $0 to the writer command, and
    // LoadScript opens and reads it like a file.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QProcess writing;
    writing.start(QStringLiteral("sh"), {QStringLiteral("-c"), writer, pipe});
    QVERIFY(writing.waitForStarted());

    const LoadOutcome outcome = LoadScript(pipe);
    const auto* error = std::get_if<ScriptFileError>(&outcome);
    // No error counts as 0, so the 30-line row must load.
    QCOMPARE(error ? error->number : 0, errorNumber);
    // The pipe is closed, so the writer ends.
    QVERIFY(writing.waitForFinished(30'000));
  }

  void devZeroStops() {
    if (!QFile::exists(QStringLiteral("/dev/zero"))) {
      QSKIP("No /dev/zero here");
    }
    // Reading a device that never ends and has no line end stops with error 7.
    const LoadOutcome outcome = LoadScript(QStringLiteral("/dev/zero"));
    QVERIFY(std::holds_alternative<ScriptFileError>(outcome));
    QCOMPARE(std::get<ScriptFileError>(outcome),
             (ScriptFileError{7, QStringLiteral("Out of memory")}));
  }

  // Whatever the caller hands the writers, the file holds 25 lines: a CR or
  // LF inside a slot is written as one blank each.
  void lineEndsInsideSlotsAreWrittenAsBlanks_data() {
    QTest::addColumn<QString>("slotText");
    QTest::addColumn<QByteArray>("lineBytes");

    // Each CR and each LF becomes one blank, so a CR LF pair becomes two: "a\r\nb" is written as
    // "a  b".
    QTest::addRow("LF") << QStringLiteral("first part\nsecond part")
                        << QByteArray("first part second part");
    QTest::addRow("CR LF") << QStringLiteral("a\r\nb") << QByteArray("a  b");
    QTest::addRow("lone CR") << QStringLiteral("a\rb") << QByteArray("a b");
    QTest::addRow("LF CR") << QStringLiteral("a\n\rb") << QByteArray("a  b");
    QTest::addRow("trailing CR") << QStringLiteral("seta cg_fov 110\r")
                                 << QByteArray("seta cg_fov 110 ");
    QTest::addRow("trailing CR LF")
        << QStringLiteral("bind x say hi\r\n") << QByteArray("bind x say hi  ");
    QTest::addRow("leading LF") << QStringLiteral("\nbind y") << QByteArray(" bind y");
    QTest::addRow("line ends only") << QStringLiteral("\r\n\n\r") << QByteArray("    ");
  }
  void lineEndsInsideSlotsAreWrittenAsBlanks() {
    QFETCH(QString, slotText);
    QFETCH(QByteArray, lineBytes);
    ScriptDocument document = DocumentOf(NumberedTexts(1, 25));
    // As in lineRoundTrip, slots 1, 17 and 25 are used, so a line end written raw would show up as
    // an extra line in the middle of the file and at its end.
    document[0] = document[16] = document[24] = slotText;
    const QByteArray expected = lineBytes + "\r\n" + NumberedLines(2, 16, "\r\n") + lineBytes +
                                "\r\n" + NumberedLines(18, 24, "\r\n") + lineBytes + "\r\n";

    QCOMPARE(SaveScript(path_, document), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    // The file read back has exactly 25 lines and nothing more.
    QVERIFY(!std::get<LoadedScript>(outcome).hasMoreLines);

    // With the file removed, WriteBlankScript must create it and write the same bytes as the save.
    QVERIFY(QFile::remove(path_));
    QCOMPARE(WriteBlankScript(path_, document), std::nullopt);
    QCOMPARE(ReadAll(path_), expected);
  }

  // A save writes the 25 slots and then every byte that follows the 25th line
  // end of the file as it is on disk at that moment. The file is loaded,
  // slot 17 changed, the file on disk replaced by atSave, and the slots saved.
  void saveKeepsTheRestOfTheFile_data() {
    QTest::addColumn<QByteArray>("atLoad");
    QTest::addColumn<QByteArray>("atSave");  // empty: no file at the save
    QTest::addColumn<QByteArray>("rest");    // what follows the 25 slot lines

    const QByteArray lines25 = NumberedLines(1, 25, "\r\n");
    QByteArray everyByte;
    // All 256 byte values, 0 included, must pass through the rest unchanged.
    for (int byte = 0; byte <= 255; ++byte) {
      everyByte += static_cast<char>(byte);
    }
    const struct {
      const char* name;
      QByteArray atLoad;
      QByteArray atSave;
      QByteArray rest;
    } rows[] = {
        {"25 lines: nothing follows", lines25, lines25, ""},
        {"25 lines without a final line end", NumberedLines(1, 24, "\r\n") + "line 25",
         NumberedLines(1, 24, "\r\n") + "line 25", ""},
        {"25 lines ending with a lone CR", NumberedLines(1, 25, "\r"), NumberedLines(1, 25, "\r"),
         ""},
        {"one line", lines25 + "line 26\r\n", lines25 + "line 26\r\n", "line 26\r\n"},
        {"many lines", lines25 + NumberedLines(26, 400, "\r\n"),
         lines25 + NumberedLines(26, 400, "\r\n"), NumberedLines(26, 400, "\r\n")},
        {"LF only", NumberedLines(1, 27, "\n"), NumberedLines(1, 27, "\n"), "line 26\nline 27\n"},
        {"lone CR", NumberedLines(1, 27, "\r"), NumberedLines(1, 27, "\r"), "line 26\rline 27\r"},
        {"no final line end", lines25 + "line 26\r\nline 27", lines25 + "line 26\r\nline 27",
         "line 26\r\nline 27"},
        {"empty lines", lines25 + "\r\n\r\n\n\r\r\n", lines25 + "\r\n\r\n\n\r\r\n",
         "\r\n\r\n\n\r\r\n"},
        {"CR after an LF line end is an empty line", NumberedLines(1, 25, "\n") + "\r",
         NumberedLines(1, 25, "\n") + "\r", "\r"},
        {"8-bit bytes", lines25 + "seta name \x80\xe9\xff\r\n" + everyByte,
         lines25 + "seta name \x80\xe9\xff\r\n" + everyByte,
         "seta name \x80\xe9\xff\r\n" + everyByte},
        {"rest longer than one copy", lines25 + QByteArray(200'000, 'r') + "\r\nend",
         lines25 + QByteArray(200'000, 'r') + "\r\nend", QByteArray(200'000, 'r') + "\r\nend"},
        {"head line longer than one copy",
         NumberedLines(1, 2, "\r\n") + "line 3" + QByteArray(100'000, 'w') + "\r\n" +
             NumberedLines(4, 26, "\r\n"),
         NumberedLines(1, 2, "\r\n") + "line 3" + QByteArray(100'000, 'w') + "\r\n" +
             NumberedLines(4, 26, "\r\n"),
         "line 26\r\n"},
        {"grew between load and save", NumberedLines(1, 30, "\r\n"), NumberedLines(1, 40, "\r\n"),
         NumberedLines(26, 40, "\r\n")},
        {"shrank between load and save", NumberedLines(1, 30, "\r\n"), NumberedLines(1, 27, "\r\n"),
         NumberedLines(26, 27, "\r\n")},
        {"shrank to 25 lines", NumberedLines(1, 30, "\r\n"), lines25, ""},
        {"shrank to 10 lines", NumberedLines(1, 30, "\r\n"), NumberedLines(1, 10, "\r\n"), ""},
        {"removed between load and save", NumberedLines(1, 30, "\r\n"), "", ""},
    };
    for (const auto& row : rows) {
      QTest::addRow("%s", row.name) << row.atLoad << row.atSave << row.rest;
    }
  }
  void saveKeepsTheRestOfTheFile() {
    QFETCH(QByteArray, atLoad);
    QFETCH(QByteArray, atSave);
    QFETCH(QByteArray, rest);
    QVERIFY(WriteAll(path_, atLoad));
    const LoadOutcome outcome = LoadScript(path_);
    QVERIFY(std::holds_alternative<LoadedScript>(outcome));
    // A copy, so outcome still holds the loaded texts for the check on slot 3 below.
    ScriptDocument document = std::get<LoadedScript>(outcome).lines;
    document[16] = QStringLiteral("seta cg_fov 110");
    if (atSave.isEmpty()) {
      QVERIFY(QFile::remove(path_));
    } else {
      QVERIFY(WriteAll(path_, atSave));
    }

    QCOMPARE(SaveScript(path_, document), std::nullopt);
    // Line 3 of one row is long; every other line is as numbered.
    QByteArray slotLines =
        NumberedLines(1, 16, "\r\n") + "seta cg_fov 110\r\n" + NumberedLines(18, 25, "\r\n");
    if (std::get<LoadedScript>(outcome).lines[2].size() > 6) {
      slotLines.replace("line 3\r\n", "line 3" + QByteArray(100'000, 'w') + "\r\n");
    }
    QCOMPARE(ReadAll(path_), slotLines + rest);
    // The folder must hold only the script file afterwards, with no temporary or backup file left
    // next to it; QDir::Files without QDir::System leaves out special files such as the FIFO from
    // endlessSourcesStop.
    QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("autoexec.cfg")});
  }

  // The rest of a file is copied a piece at a time: a save of a 100 MB rest
  // keeps the process's peak memory where it was, give or take a little.
  void hugeRestIsCopiedInBoundedMemory() {
    // 100 pieces of 1,000,000 bytes make the 100,000,000-byte rest.
    constexpr qint64 kRestSize = 100'000'000;
    constexpr int kPieceSize = 1'000'000;
    // A piece of every byte value, each piece starting at another one.
    const auto piece = [](int index) {
      QByteArray bytes(kPieceSize, Qt::Uninitialized);
      for (int i = 0; i < kPieceSize; ++i) {
        // Values run from 0 to 250, and piece index starts at index mod 251, so pieces that swap
        // places or repeat are caught.
        bytes[i] = static_cast<char>((index + i) % 251);
      }
      return bytes;
    };
    {
      QFile file(path_);
      QVERIFY(file.open(QIODevice::WriteOnly));
      const QByteArray head = NumberedLines(1, 25, "\r\n");
      QCOMPARE(file.write(head), head.size());
      for (int index = 0; index < kRestSize / kPieceSize; ++index) {
        QCOMPARE(file.write(piece(index)), kPieceSize);
      }
    }
    ScriptDocument document = DocumentOf(NumberedTexts(1, 25));
    document[16] = QStringLiteral("seta cg_fov 110");

    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // Writing "5" to clear_refs resets the peak resident size (VmHWM) to the current one; where
    // that is not allowed, the test is skipped.
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1) {
      QSKIP("Cannot reset the peak memory of this process (/proc/self/clear_refs)");
    }
    clearRefs.close();
    const qint64 before = StatusKiB("VmRSS");
    QCOMPARE(SaveScript(path_, document), std::nullopt);
    const qint64 peak = StatusKiB("VmHWM");
    QVERIFY(before > 0 && peak > 0);
    qInfo("resident before the save %lld KiB, peak during it %lld KiB", before, peak);
    // 32 * 1024 KiB is 32 MiB, about a third of the 100 MB rest, so a save that read the whole
    // rest into memory would fail here.
    QVERIFY2(peak - before < 32 * 1024,
             qPrintable(QStringLiteral("the save took %1 KiB more").arg(peak - before)));

    const QByteArray head =
        NumberedLines(1, 16, "\r\n") + "seta cg_fov 110\r\n" + NumberedLines(18, 25, "\r\n");
    QFile file(path_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The new head is longer than the old one because slot 17 now holds "seta cg_fov 110", so the
    // size is the new head plus the whole rest.
    QCOMPARE(file.size(), head.size() + kRestSize);
    QCOMPARE(file.read(head.size()), head);
    for (int index = 0; index < kRestSize / kPieceSize; ++index) {
      if (file.read(kPieceSize) != piece(index)) {
        QFAIL(qPrintable(QStringLiteral("piece %1 of the rest differs").arg(index)));
      }
    }
  }

 private:
  // One temporary directory for the whole test object, deleted with it.
  QTemporaryDir folder_;
  QString path_;
};

QTEST_GUILESS_MAIN(ScriptFileTest)
#include "tst_script_file.moc"
