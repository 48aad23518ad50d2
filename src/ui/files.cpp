// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace ui {

QString findFileNoCase(const QString& folder, const QString& name) {
  const QString exact = QDir(folder).filePath(name);
  if (QFileInfo::exists(exact)) return exact;
  const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
  }
  return exact;
}

bool openRegularFile(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
  // Opening a pipe for reading waits for a writer unless it is opened without blocking, and
  // the kind is checked on what was opened, so a name swapped meanwhile cannot slip through.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
#else
  if (!QFileInfo(path).isFile()) return false;
  file.setFileName(path);
  return file.open(QIODevice::ReadOnly);
#endif
}

#ifdef Q_OS_UNIX
namespace {

// Six letters with at least one of each case, so that a temporary file left by a save that
// was cut short can be told from a person's "trova5.ini.backup".
QByteArray temporarySuffix() {
  QByteArray letters(6, 'a');
  auto* random = QRandomGenerator::global();
  for (char& letter : letters)
    letter = static_cast<char>((random->bounded(2) ? 'a' : 'A') + random->bounded(26));
  letters[0] = static_cast<char>('A' + random->bounded(26));
  letters[1] = static_cast<char>('a' + random->bounded(26));
  return '.' + letters;
}

bool writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

}  // namespace
#endif

bool replaceFile(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
  const QByteArray target = QFile::encodeName(path);
  struct stat old {};
  const bool exists = ::lstat(target.constData(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return false;
  // A file its owner made read-only is kept as it is, as a save through the file would.
  if (exists && S_ISREG(old.st_mode) && ::access(target.constData(), W_OK) != 0) return false;
  // O_EXCL: a name taken meanwhile, even by a link, is never opened; another name is tried.
  QByteArray temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temporary = target + temporarySuffix();
    fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  // A regular file's permissions pass to its replacement; a new file takes the user's mask.
  bool written = (!exists || !S_ISREG(old.st_mode) || ::fchmod(fd, old.st_mode & 07777) == 0);
  // Every byte must be on the disk before the rename, or a full disk or a crash could put a
  // short file in place of the old one.
  written = written && writeAll(fd, bytes) && ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  // rename() replaces the directory entry itself: a link under the name is not followed.
  if (!written || ::rename(temporary.constData(), target.constData()) != 0) {
    ::unlink(temporary.constData());
    return false;
  }
  return true;
#else
  const QFileInfo existing(path);
  if (existing.exists() && !existing.isFile()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
#endif
}

}  // namespace ui
