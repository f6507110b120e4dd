#include "script_reader_check.h"

#include "script/script_file.h"

#include <QFile>

#include <variant>

namespace {

bool WriteFile(const QString& path, QByteArrayView bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes.data(), bytes.size()) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every line ends with CR LF and there are 25 of them: the form a save
// writes, which a load and a save must reproduce byte for byte.
bool IsSavedForm(QByteArrayView input) {
  int lines = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    if (input[i] == '\r') {
      if (i + 1 == input.size() || input[i + 1] != '\n') {
        return false;
      }
      ++lines;
      ++i;
    } else if (input[i] == '\n') {
      return false;
    }
  }
  return lines == kScriptLineCount && input.endsWith("\r\n");
}

// Where the bytes after the 25th line end (CR LF, LF or a lone CR) begin, or
// the size of the input where it holds fewer line ends.
qsizetype RestOffset(QByteArrayView input) {
  int lineEnds = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    if (input[i] != '\r' && input[i] != '\n') {
      continue;
    }
    if (input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n') {
      ++i;
    }
    if (++lineEnds == kScriptLineCount) {
      return i + 1;
    }
  }
  return input.size();
}

QString Describe(const ScriptFileError& error) {
  return QStringLiteral("error %1 (%2)").arg(error.number).arg(error.text);
}

}  // namespace

QString CheckScriptReader(QByteArrayView input, const QString& folder) {
  const QString inputPath = folder + QStringLiteral("/input.cfg");
  const QString savedPath = folder + QStringLiteral("/saved.cfg");
  if (!WriteFile(inputPath, input)) {
    return QStringLiteral("cannot write the input file in %1").arg(folder);
  }

  const LoadOutcome outcome = LoadScript(inputPath);
  if (ReadFile(inputPath) != input) {
    return QStringLiteral("reading changed the file");
  }
  if (const auto* error = std::get_if<ScriptFileError>(&outcome)) {
    // The file exists and may be read, so the only way to fail is to hold
    // fewer than 25 lines.
    if (*error != ScriptFileError{62, QStringLiteral("Input past end of file")}) {
      return QStringLiteral("reading failed with %1, not error 62").arg(Describe(*error));
    }
    return {};
  }

  const LoadedScript& loaded = std::get<LoadedScript>(outcome);
  for (std::size_t i = 0; i < loaded.lines.size(); ++i) {
    if (loaded.lines[i].contains(u'\r') || loaded.lines[i].contains(u'\n')) {
      return QStringLiteral("slot %1 holds a line end").arg(i + 1);
    }
  }

  const QByteArrayView rest = input.sliced(RestOffset(input));
  if (loaded.hasMoreLines != !rest.isEmpty()) {
    return QStringLiteral("the load says more lines follow: %1, but %2 bytes follow")
        .arg(loaded.hasMoreLines)
        .arg(rest.size());
  }

  QFile::remove(savedPath);
  if (const auto error = SaveScript(savedPath, loaded.lines)) {
    return QStringLiteral("saving what was read failed with %1").arg(Describe(*error));
  }
  if (IsSavedForm(input) && ReadFile(savedPath) != input) {
    return QStringLiteral("a script of 25 CR LF lines is not saved back byte for byte");
  }
  const LoadOutcome again = LoadScript(savedPath);
  if (const auto* error = std::get_if<ScriptFileError>(&again)) {
    return QStringLiteral("reading the saved script failed with %1").arg(Describe(*error));
  }
  const LoadedScript& reloaded = std::get<LoadedScript>(again);
  for (std::size_t i = 0; i < loaded.lines.size(); ++i) {
    if (reloaded.lines[i] != loaded.lines[i]) {
      return QStringLiteral("slot %1 changed in a save and a read").arg(i + 1);
    }
  }
  if (reloaded.hasMoreLines) {
    return QStringLiteral("a saved script reads as holding more than 25 lines");
  }

  // A save over the input writes the same 25 lines and keeps what followed
  // them, byte for byte.
  if (const auto error = SaveScript(inputPath, loaded.lines)) {
    return QStringLiteral("saving over the input failed with %1").arg(Describe(*error));
  }
  if (ReadFile(inputPath) != ReadFile(savedPath) + rest.toByteArray()) {
    return QStringLiteral("a save over the input did not keep the %1 bytes after its 25th line")
        .arg(rest.size());
  }
  return {};
}
