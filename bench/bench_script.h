#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

// Writes the script the window benchmarks open, at the default script path of
// the Wine prefix given: four lines of run speed functions, the rest empty
// slots. The window floors are generated from windows that loaded it.
inline void WriteBenchScript(const QString& prefix) {
  const QString baseEf =
      prefix + QStringLiteral("/drive_c/Program Files/Raven/Star Trek Voyager Elite Force/BaseEF");
  QDir().mkpath(baseEf);
  QByteArray bytes;
  const char* lines[] = {"bind a vstr speed1", "set speed1 \"g_speed 300\"", "bind b vstr speed2",
                         "set speed2 \"g_speed 0\""};
  for (int slot = 0; slot < 25; ++slot) {
    bytes += slot < 4 ? QByteArray(lines[slot]) : QByteArray("-- Emty --");
    bytes += "\r\n";
  }
  QFile file(baseEf + QStringLiteral("/autoexec.cfg"));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write the script\n");
    std::exit(1);
  }
}
