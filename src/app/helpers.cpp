// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/helpers.h"

#include <QFile>

#include "app/app_path.h"
#include "ui/platform.h"

namespace app {

QByteArray LoadWave(const QString& name) {
  QFile file(AppFile(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The image is kept whole: a sound's bytes are binary, and trimming anything that looks
  // like a space could cut off real samples.
  QByteArray image = file.readAll();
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
