// Runs every input that the fuzzer kept through the same check, so a fault it
// once found stays found without the fuzzer.
#include "script_reader_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class FuzzCorpusTest final : public QObject {
  Q_OBJECT

 private slots:
  void corpusInputPassesTheReaderCheck_data() {
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(ZORVANDEL_FUZZ_CORPUS));
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    QVERIFY2(!names.isEmpty(), "the fuzz corpus is empty");
    for (const QString& name : names) {
      QTest::addRow("%s", qUtf8Printable(name)) << corpus.filePath(name);
    }
  }

  void corpusInputPassesTheReaderCheck() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray input = file.readAll();
    const QString failure = CheckScriptReader(input, folder_.path());
    QVERIFY2(failure.isEmpty(), qUtf8Printable(failure));
  }

 private:
  QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(FuzzCorpusTest)
#include "tst_fuzz_corpus.moc"
