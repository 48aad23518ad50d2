// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_platform.h"

namespace testing_support {

// Installs itself as the program's platform for as long as it lives. The destructor puts null
// back.
FakePlatform::FakePlatform() {
  ui::setPlatform(this);
}

FakePlatform::~FakePlatform() {
  ui::setPlatform(nullptr);
}

void FakePlatform::soundLoaded(const QString& name, const QByteArray& image) {
  // The sound's bytes are the key, so a later name for the same bytes replaces the earlier one. An
  // image never loaded logs as "?".
  names_.insert(image, name);
}

bool FakePlatform::playSound(const QByteArray& image, bool untilDone) {
  const QString name = names_.value(image, QStringLiteral("?"));
  log << (untilDone ? QStringLiteral("sound %1 wait").arg(name)
                    : QStringLiteral("sound %1").arg(name));
  // The hook gets the line already added to the log.
  if (onSound) onSound(log.last());
  return true;
}

void FakePlatform::stopSound() {
  log << QStringLiteral("stop");
}

void FakePlatform::beep() {
  log << QStringLiteral("beep");
}

void FakePlatform::wait(double seconds) {
  // Advances the fake clock instead of sleeping, so wait(0.5) twice makes clock() return 1.
  now += seconds;
  log << QStringLiteral("wait %1").arg(seconds);
  if (onWait) onWait(seconds);
}

void FakePlatform::showHelp(QWidget*, int context) {
  // Context 0 stands for the contents page, not a numbered topic.
  log << (context == 0 ? QStringLiteral("help contents") : QStringLiteral("help %1").arg(context));
}

void FakePlatform::messageBox(QWidget*, const QString& title, const QString& text) {
  log << (title.isEmpty() ? QStringLiteral("message %1").arg(text)
                          : QStringLiteral("message %1: %2").arg(title, text));
}

}  // namespace testing_support
