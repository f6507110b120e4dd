/*
 * Turns a failed file step into a numbered error with its one-line text. ScriptFileErrorFor first
 * sends an empty path, or a folder standing where the file should be, to 75. It then maps the
 * errno the caller captured. When errno names nothing it knows, 0 included, it judges from whether
 * the folder is a directory and whether the file exists and is readable or writable.
 * ScriptFileErrorOf gives each number its text.
 */
#include "script/script_file_error.h"

#include <QFileInfo>

#include <cerrno>
#include <optional>

namespace {

using namespace ScriptFileErrorNumber;

// ENOENT means a missing file only on a read whose folder exists; a write, or a missing folder,
// reports the path as not found. Unlisted codes give no number, so the caller falls back to the
// file state.
std::optional<int> NumberForSystemError(int systemError, FileAccess access, bool folderExists) {
  switch (systemError) {
    case ENOENT:
      return access == FileAccess::Read && folderExists ? kFileNotFound : kPathNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return kDiskFull;
    case EIO:
      return kDeviceIo;
    case EISDIR:
      return kPathFileAccess;
    default:
      return std::nullopt;
  }
}

int NumberFromFileState(const QFileInfo& file, const QFileInfo& folder, FileAccess access,
                        FileStep step) {
  if (!folder.isDir()) {
    return kPathNotFound;
  }
  if (access == FileAccess::Read) {
    if (!file.exists()) {
      return kFileNotFound;
    }
    if (!file.isReadable()) {
      return kPermissionDenied;
    }
    // Example: an existing, readable file whose step failed without errno gives 57 for a transfer
    // and 75 for an open.
    return step == FileStep::Transfer ? kDeviceIo : kPathFileAccess;
  }
  if ((file.exists() && !file.isWritable()) || !folder.isWritable()) {
    return kPermissionDenied;
  }
  // A write that stops short without an error has run out of room.
  return step == FileStep::Transfer ? kDiskFull : kPathFileAccess;
}

}  // namespace

ScriptFileError ScriptFileErrorOf(int number) {
  switch (number) {
    case kOutOfMemory:
      return {number, QStringLiteral("Out of memory")};
    case kFileNotFound:
      return {number, QStringLiteral("File not found")};
    case kDeviceIo:
      return {number, QStringLiteral("Device I/O error")};
    case kDiskFull:
      return {number, QStringLiteral("Disk full")};
    case kInputPastEndOfFile:
      return {number, QStringLiteral("Input past end of file")};
    case kPermissionDenied:
      return {number, QStringLiteral("Permission denied")};
    case kPathFileAccess:
      return {number, QStringLiteral("Path/File access error")};
    case kPathNotFound:
      return {number, QStringLiteral("Path not found")};
    // Any other number keeps its value but gets the generic text.
    default:
      return {number, QStringLiteral("Application-defined or object-defined error")};
  }
}

ScriptFileError ScriptFileErrorFor(const QString& hostPath, FileAccess access, FileStep step,
                                   int systemError) {
  if (hostPath.isEmpty()) {
    return ScriptFileErrorOf(kPathFileAccess);
  }
  const QFileInfo file(hostPath);
  // A folder where the file should be: Qt refuses it itself, without errno.
  if (file.isDir()) {
    return ScriptFileErrorOf(kPathFileAccess);
  }
  const QFileInfo folder(file.absolutePath());
  const bool folderExists = folder.isDir();
  if (const auto number = NumberForSystemError(systemError, access, folderExists)) {
    return ScriptFileErrorOf(*number);
  }
  return ScriptFileErrorOf(NumberFromFileState(file, folder, access, step));
}
