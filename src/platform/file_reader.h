#pragma once

#include <QtGlobal>

#include <memory>

class QString;

// Reads a file from its start with the host's own calls. A script load reads a
// few hundred bytes, so the work QFile does around each call would cost more
// than the reading itself.
class FileReader final {
 public:
  explicit FileReader(const QString& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  bool isOpen() const;
  // Reads up to size bytes; 0 at the end of the file, -1 on failure.
  qint64 read(char* buffer, qint64 size);
  // errno of the last failed call, or 0 where the host does not report one.
  int systemError() const { return systemError_; }

 private:
#ifdef Q_OS_WIN
  struct QtFile;
  std::unique_ptr<QtFile> file_;
#else
  int descriptor_ = -1;
#endif
  int systemError_ = 0;
};
