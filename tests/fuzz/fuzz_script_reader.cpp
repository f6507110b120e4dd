// libFuzzer target: any bytes as the script file. Built with -DZORVANDEL_FUZZ=ON.
#include "script_reader_check.h"

#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Static, so one folder serves the whole run and each input overwrites the same files.
  static const QTemporaryDir folder;
  const QString failure = CheckScriptReader(
      QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
      folder.path());
  if (!failure.isEmpty()) {
    std::fprintf(stderr, "script reader check failed: %s\n", qUtf8Printable(failure));
    // Aborting makes libFuzzer record this input as a crash.
    std::abort();
  }
  return 0;
}
