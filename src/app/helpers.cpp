// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include "app/app_path.h"
#include "app/preferences.h"
#include "ui/files.h"
#include "ui/platform.h"
#include "ui/sound_device.h"

namespace app {

namespace {
// The longest sound file taken into memory: minutes of sound, far beyond any the games play.
constexpr qint64 kMaxWaveBytes = 16 * 1024 * 1024;
}  // namespace

QByteArray LoadWave(const QString& name) {
  QFile file;
  if (!ui::openRegularFile(file, AppFile(name)) || file.size() > kMaxWaveBytes) return {};
  // The image is kept whole: a sound's bytes are binary, and trimming anything that looks
  // like a space could cut off real samples.
  QByteArray image = file.read(file.size());
  if (file.error() != QFileDevice::NoError) return {};
  // With the sound off no sound device is opened for the window's sounds.
  if (!image.isEmpty() && Preferences.Sound) ui::platform().soundLoaded(name, image);
  return image;
}

void PlayWave(const QByteArray& image, int mode) {
  if (!Preferences.Sound) {
    // Silence keeps the games' rhythm: a sound played to its end lasts as long as its
    // image says, and one that cannot be played the second its beep would have taken.
    const double length = image.isEmpty() ? -1.0 : ui::playableLength(image);
    if (length < 0) {
      Wait(1.0);
    } else if (mode == 0) {
      Wait(length);
    }
    return;
  }
  ui::Platform& platform = ui::platform();
  if (!image.isEmpty() && platform.playSound(image, mode == 0)) return;
  platform.beep();
  Wait(1.0);
}

void Wait(double seconds) {
  ui::platform().wait(seconds);
}

void SetSound(bool on) {
  if (Preferences.Sound == on) return;
  Preferences.Sound = on;
  if (!on) {
    ui::platform().stopSound();
    ui::platform().soundOff();
  }
  SavePreferences();
}

QAction* addSoundKey(QWidget* window) {
  auto* action = new QAction(QCoreApplication::translate("app::frmMenu", "Sound"), window);
  action->setObjectName("actSound");
  action->setCheckable(true);
  action->setChecked(Preferences.Sound);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  // Another window may have changed the sound since this one last showed the entry: the key
  // turns over what is, not what the entry shows.
  QObject::connect(action, &QAction::triggered, action, [action] {
    SetSound(!Preferences.Sound);
    action->setChecked(Preferences.Sound);
  });
  window->addAction(action);
  return action;
}

}  // namespace app
