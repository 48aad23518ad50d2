// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

}  // namespace ui
