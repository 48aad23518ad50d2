// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/end_requests.h"

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cstdlib>
#include <utility>

#include "app/menu_window.h"
#include "app/settings.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace app {

#ifdef Q_OS_UNIX
namespace {

// A signal may arrive in the middle of anything, so its handler only writes a byte; the
// event loop reads it and ends the program from there.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int signal) {
  const char byte = static_cast<char>(signal);
  const auto written = ::write(signalPipe[0], &byte, 1);
  static_cast<void>(written);
}

}  // namespace
#endif

void ExitOnEndRequests(frmMenu& menu) {
  // Whatever ends the event loop, the menu's Exit has run by the time it returns; it does
  // nothing the second time.
  static bool exited = false;
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &menu, [&menu] {
    menu.ExitProgram();
    exited = true;
  });
  // The toolkit ends the process at once when the display goes away: the settings are saved
  // on the way out, without touching a window.
  static bool saveAtExit = false;
  if (!std::exchange(saveAtExit, true)) {
    std::atexit([] {
      if (!exited) SaveSettings();
    });
  }
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &menu,
                   [](QSessionManager&) { SaveSettings(); });
#ifdef Q_OS_UNIX
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &menu);
  QObject::connect(notifier, &QSocketNotifier::activated, &menu, [&menu] {
    char bytes[16];
    while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
    }
    menu.ExitProgram();
  });
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  // Once answered, the signal takes its default course: a second one ends the program.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
#endif
}

}  // namespace app
