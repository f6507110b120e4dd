#include "platform/file_reader.h"

#include <QString>

#include <cerrno>

#ifdef Q_OS_WIN

#include <QFile>

struct FileReader::QtFile {
  QFile file;
};

FileReader::FileReader(const QString& path) : file_(std::make_unique<QtFile>()) {
  file_->file.setFileName(path);
  errno = 0;
  if (!file_->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    systemError_ = errno;
  }
}

FileReader::~FileReader() = default;

bool FileReader::isOpen() const {
  return file_->file.isOpen();
}

qint64 FileReader::read(char* buffer, qint64 size) {
  errno = 0;
  const qint64 count = file_->file.read(buffer, size);
  if (count < 0) {
    systemError_ = errno;
  }
  return count;
}

#else

#include <QFile>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <fcntl.h>
#include <unistd.h>

FileReader::FileReader(const QString& path) {
  // A name with a NUL in it would name another file to the host.
  if (path.contains(QChar(0))) {
    systemError_ = EINVAL;
    return;
  }
#ifdef Q_OS_DARWIN
  // macOS wants its names decomposed, which QFile does.
  const QByteArray name = QFile::encodeName(path);
#else
  // Qt takes file names as UTF-8 here; a script path fits on the stack.
  QStringEncoder encoder(QStringEncoder::Utf8);
  QVarLengthArray<char, 1024> name(encoder.requiredSpace(path.size()) + 1);
  *encoder.appendToBuffer(name.data(), path) = '\0';
#endif
  do {
    descriptor_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  } while (descriptor_ < 0 && errno == EINTR);
  if (descriptor_ < 0) {
    systemError_ = errno;
  }
}

FileReader::~FileReader() {
  if (descriptor_ >= 0) {
    ::close(descriptor_);
  }
}

bool FileReader::isOpen() const {
  return descriptor_ >= 0;
}

qint64 FileReader::read(char* buffer, qint64 size) {
  ssize_t count = 0;
  do {
    count = ::read(descriptor_, buffer, static_cast<size_t>(size));
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    systemError_ = errno;
  }
  return count;
}

#endif
