// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs an action that should not wait on a named pipe. Opening a pipe for reading blocks
// until a writer comes, so should the action be stuck there after a grace period, a writer
// opens and closes the pipe to let it go; the answer says whether that was needed.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace testing_support {

inline bool endsWithoutAWriter(const QString& pipe, const std::function<void()>& action) {
  std::atomic<bool> done{false};
  std::atomic<bool> neededWriter{false};
  std::thread watchdog([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::chrono::steady_clock::now() < deadline) continue;
      // Succeeds only while a reader waits in open().
      const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        neededWriter = true;
        ::close(fd);
      }
    }
  });
  action();
  done = true;
  watchdog.join();
  return !neededWriter;
}

}  // namespace testing_support
