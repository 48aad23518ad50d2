// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QAction;
class QWidget;

namespace app {

// The whole of a sound file beside the program, or an empty image when it cannot be read.
QByteArray LoadWave(const QString& name);

// Mode 1 plays and returns at once; mode 0 returns when the sound has ended. Either way a
// sound still playing is cut off first. An image that cannot be played beeps and waits 1 s.
// With the sound off nothing plays and no beep sounds, but every pause stays as long.
void PlayWave(const QByteArray& image, int mode);

// Returns after `seconds`; the windows keep repainting meanwhile.
void Wait(double seconds);

// Turns the sound on or off and keeps the choice; turned off, what plays stops at once.
void SetSound(bool on);
// Ctrl+M in `window` turns the sound on or off. The action is the window's "Sound" entry,
// checked while the sound is on, for a menu to show.
QAction* addSoundKey(QWidget* window);

}  // namespace app
