// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QStringList>
#include <functional>

#include "support/qt_printers.h"
#include "ui/platform.h"

namespace testing_support {

// Waits no time and writes down what the program asked for, in order:
// "sound tada.wav" (played, returning at once), "sound tada.wav wait" (played to its end),
// "stop", "beep", "wait 0.5", "help 7", "help contents", "message <title>: <text>".
// A test can also look at the windows whenever the program pauses or starts a sound.
class FakePlatform : public ui::Platform {
 public:
  FakePlatform();
  ~FakePlatform() override;

  QStringList log;
  QString helpFile;
  double now = 0;
  std::function<void(double seconds)> onWait;
  std::function<void(const QString& logLine)> onSound;

  void soundLoaded(const QString& name, const QByteArray& image) override;
  bool playSound(const QByteArray& image, bool untilDone) override;
  void stopSound() override;
  void beep() override;
  void wait(double seconds) override;
  double clock() override { return now; }
  void setHelpFile(const QString& path) override { helpFile = path; }
  void showHelp(QWidget* owner, int context) override;
  void messageBox(QWidget* parent, const QString& title, const QString& text) override;

 private:
  QHash<QByteArray, QString> names_;
};

}  // namespace testing_support
