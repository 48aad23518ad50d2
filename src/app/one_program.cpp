// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/one_program.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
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
  if (server_) server_->close();
}

bool OneProgram::first() {
  // The running copy may still be starting, before it listens: it is given a few seconds.
  const QDeadlineTimer deadline(5000);
  for (;;) {
    if (lock_->tryLock(0)) {
      // A socket left by a copy that crashed is in the way of listening.
      QLocalServer::removeServer(name_ + QStringLiteral(".socket"));
      server_ = new QLocalServer(this);
      server_->setSocketOptions(QLocalServer::UserAccessOption);
      server_->listen(name_ + QStringLiteral(".socket"));
      connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
          connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
          socket->disconnectFromServer();
          emit comeForward();
        }
      });
      return true;
    }
    QLocalSocket socket;
    socket.connectToServer(name_ + QStringLiteral(".socket"));
    if (socket.waitForConnected(500)) {
      socket.write(kForward);
      socket.waitForBytesWritten(1000);
      socket.disconnectFromServer();
      return false;
    }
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
