// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/one_program.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace app {

namespace {

// The per-user runtime folder, private to the user; the temporary folder on a system without
// one (asked for when it is not set, the toolkit would warn of it at every start).
QString runtimeFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return runtime;
  }
  return QDir::tempPath();
}

constexpr char kForward[] = "forward\n";

#ifdef Q_OS_UNIX
// The address of the socket file at `path`; false when the path is too long for one.
bool socketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray name = QFile::encodeName(path);
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || static_cast<size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
  return true;
}

// Listens at `path`, readable and writable by the user alone; -1 when that cannot be done.
int listenAt(const QString& path) {
  sockaddr_un address{};
  if (!socketAddress(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  // A socket file left by a copy that crashed is in the way of binding.
  ::unlink(address.sun_path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Asks the copy listening at `path` to come forward; false when no copy answers there.
bool callAt(const QString& path) {
  sockaddr_un address{};
  if (!socketAddress(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool answered = false;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    // The listener acts on the call itself; the words are only a courtesy and may be cut short.
    (void)::send(fd, kForward, sizeof kForward - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    answered = true;
  }
  ::close(fd);
  return answered;
}
#endif

}  // namespace

OneProgram::OneProgram(const QString& settingsFolder) {
  QString folder = QFileInfo(settingsFolder).canonicalFilePath();
  if (folder.isEmpty()) folder = QDir::cleanPath(QDir(settingsFolder).absolutePath());
  // The runtime folder is the user's own; the user is part of the name for the temporary one.
  QByteArray key = QFile::encodeName(folder);
#ifdef Q_OS_UNIX
  key += '\0' + QByteArray::number(::getuid());
#endif
  name_ =
      QDir(runtimeFolder())
          .filePath(QStringLiteral("trovalo-") +
                    QString::fromLatin1(
                        QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16)));
  lock_ = std::make_unique<QLockFile>(name_ + QStringLiteral(".lock"));
  // The lock is held for as long as the program runs; one whose holder has died is stale.
  lock_->setStaleLockTime(0);
}

OneProgram::~OneProgram() {
#ifdef Q_OS_UNIX
  if (listener_ >= 0) {
    delete notifier_;
    ::close(listener_);
    ::unlink(QFile::encodeName(name_ + QStringLiteral(".socket")).constData());
  }
#endif
}

void OneProgram::answerCalls() {
#ifdef Q_OS_UNIX
  for (;;) {
    const int call = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (call < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    bool sameUser = false;
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    sameUser =
        ::getsockopt(call, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
#else
    sameUser = true;
#endif
    ::close(call);
    if (sameUser) emit comeForward();
  }
#endif
}

bool OneProgram::first() {
  // The running copy may still be starting, before it listens: it is given a few seconds.
  const QDeadlineTimer deadline(5000);
  for (;;) {
    if (lock_->tryLock(0)) {
#ifdef Q_OS_UNIX
      // Without a socket (a folder path too long for one, say) this copy still runs.
      listener_ = listenAt(name_ + QStringLiteral(".socket"));
      if (listener_ >= 0) {
        notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &OneProgram::answerCalls);
      }
#endif
      return true;
    }
#ifdef Q_OS_UNIX
    if (callAt(name_ + QStringLiteral(".socket"))) return false;
#else
    return true;
#endif
    if (deadline.hasExpired()) {
      qWarning("trovalo: another copy runs for these settings but does not answer");
      return false;
    }
    QThread::msleep(50);
  }
}

void BringForward() {
  QWidget* front = QApplication::activeModalWidget();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->windowType() == Qt::ToolTip ||
        window->windowType() == Qt::Popup) {
      continue;
    }
    if (window->isMinimized()) window->showNormal();
    window->raise();
    if (!front) front = window;
  }
  if (front) {
    front->raise();
    front->activateWindow();
  }
}

}  // namespace app
