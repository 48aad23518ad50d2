// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpers.h"

#include <QFile>

#include "app/app_path.h"
#include "ui/files.h"
#include "ui/platform.h"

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
  if (!image.isEmpty()) ui::platform().soundLoaded(name, image);
  return image;
}

void PlayWave(const QByteArray& image, int mode) {
  ui::Platform& platform = ui::platform();
  if (!image.isEmpty() && platform.playSound(image, mode == 0)) return;
  platform.beep();
  Wait(1.0);
}

void Wait(double seconds) {
  ui::platform().wait(seconds);
}

}  // namespace app
