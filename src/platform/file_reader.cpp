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

bool FileReader::isOpen() const { return file_->file.isOpen(); }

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

#include <fcntl.h>
#include <unistd.h>

FileReader::FileReader(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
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

bool FileReader::isOpen() const { return descriptor_ >= 0; }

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
