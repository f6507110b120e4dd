// Load and save of a 25-line script against the same work done with plain
// system calls, and the load of a 1 GiB script against a small one. Prints one
// "BENCH <name> ratio=<measured/floor> goal=<goal>" line a figure.

#include "builders/key_function_lines.h"
#include "builders/photon_jump.h"
#include "interleaved_comparison.h"
#include "script/script_file.h"
#include "support/worked_example.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <variant>
#include <vector>

namespace {

// Joins each line as Latin-1 followed by CRLF, so a 25-line document gives 25 '\n' bytes; these
// are the bytes the floor save writes and the first bytes of the huge script.
QByteArray BytesOf(const ScriptDocument& document) {
  QByteArray bytes;
  for (const QString& line : document) {
    bytes += line.toLatin1() + "\r\n";
  }
  return bytes;
}

// Exits with status 1 rather than returning, so a broken step can never be reported as a timing.
void Fail(const char* what) {
  std::fprintf(stderr, "script_file_bench: %s\n", what);
  std::exit(1);
}

// The floor of a load: open, read every byte, close.
void ReadWithSystemCalls(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Fail("floor open failed");
  }
  char buffer[4096];
  ssize_t count = 0;
  std::size_t lineEnds = 0;
  // The loop stops when read returns 0 at the end of the file or -1 on an error, and count keeps
  // that last value for the check below.
  while ((count = ::read(fd, buffer, sizeof buffer)) > 0) {
    lineEnds += static_cast<std::size_t>(std::count(buffer, buffer + count, '\n'));
  }
  ::close(fd);
  // The file must hold at least 25 '\n' bytes, so an empty or cut-short script fails here instead
  // of being timed as a fast read.
  if (count < 0 || lineEnds < 25) {
    Fail("floor read failed");
  }
}

// The floor of a save: write a temporary file, fsync it, rename it over the old one.
void WriteWithSystemCalls(const QByteArray& path, const QByteArray& bytes) {
  // The floor writes floor.cfg.floor and renames it over floor.cfg, so it never touches the file
  // that the measured SaveScript writes.
  const QByteArray temporary = path + ".floor";
  const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0 || ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) !=
                    static_cast<ssize_t>(bytes.size())) {
    Fail("floor write failed");
  }
  // fsync comes before close and rename, so the floor's time includes flushing the bytes to disk;
  // a nonzero result from any of the three is a failure.
  if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.constData(), path.constData())) {
    Fail("floor rename failed");
  }
}

// Any result that does not hold a LoadedScript is a failure.
void Load(const QString& path) {
  if (!std::holds_alternative<LoadedScript>(LoadScript(path))) {
    Fail("LoadScript failed");
  }
}

void Report(const char* name, const Comparison& comparison, double goal, const char* against) {
  const double ratio = comparison.measured / comparison.floor;
  std::printf("BENCH %s ratio=%.3f goal=%.1f\n", name, ratio, goal);
  std::printf("# %s: %.2f us, %s %.2f us%s\n", name, comparison.measured, against, comparison.floor,
              ratio <= goal ? "" : "  (misses its goal)");
}

}  // namespace

int main() {
  QTemporaryDir folder;
  if (!folder.isValid()) {
    Fail("no temporary folder");
  }
  const ScriptDocument document = WorkedExampleDocument();
  const QString script = folder.filePath(QStringLiteral("autoexec.cfg"));
  const QString floorScript = folder.filePath(QStringLiteral("floor.cfg"));
  const QString hugeScript = folder.filePath(QStringLiteral("huge.cfg"));
  const QByteArray bytes = BytesOf(document);

  // A true result from SaveScript is taken as a failure; floor.cfg has to exist before the floor's
  // rename replaces it.
  if (SaveScript(script, document) || SaveScript(floorScript, document)) {
    Fail("SaveScript failed");
  }
  {
    // Short first lines, then a sparse gigabyte.
    QFile huge(hugeScript);
    // After the real bytes, resize grows the file to 1 << 30 = 1,073,741,824 bytes, and the
    // unwritten rest is a hole that reads as zeros, so making it writes almost nothing.
    if (!huge.open(QIODevice::WriteOnly) || huge.write(bytes) != bytes.size() ||
        !huge.resize(qint64{1} << 30)) {
      Fail("cannot make the 1 GiB script");
    }
  }
  const QByteArray scriptName = QFile::encodeName(script);
  const QByteArray floorName = QFile::encodeName(floorScript);

  // 201 batches of 200 operations, and the median is batch 100 once sorted; the load may take at
  // most twice the plain open/read/close.
  Report(
      "script_load",
      Compare([&](int) { Load(script); }, [&](int) { ReadWithSystemCalls(scriptName); }, 201, 200),
      2.0, "open/read/close");
  // Each batch is only 10 saves: with the warm-up that makes 42 × 10 = 420 saves, each with an
  // fsync.
  Report("script_save",
         Compare([&](int) { SaveScript(script, document); },
                 [&](int) { WriteWithSystemCalls(floorName, bytes); }, 41, 10),
         1.2, "write/fsync/rename");
  // The gigabyte script is held against the small one, so a ratio within 1.2 holds only if the
  // load's time barely grows with the file's size.
  Report("script_load_1gib",
         Compare([&](int) { Load(hugeScript); }, [&](int) { Load(script); }, 201, 200), 1.2,
         "LoadScript of the 25-line file");
  return 0;
}
