// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace app {

// The whole of a sound file beside the program, or an empty image when it cannot be read.
QByteArray LoadWave(const QString& name);

// Mode 1 plays and returns at once; mode 0 returns when the sound has ended. Either way a
// sound still playing is cut off first. An image that cannot be played beeps and waits 1 s.
void PlayWave(const QByteArray& image, int mode);

// Returns after `seconds`; the windows keep repainting meanwhile.
void Wait(double seconds);

}  // namespace app
