// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace ui {

// Everything a game does that takes time or leaves the process goes through here, so that
// the real program plays sounds and waits while tests record what would have happened.
class Platform {
 public:
  virtual ~Platform() = default;

  // A sound image (a whole WAVE file in memory) was read from `name`; the real platform
  // opens the sound device on the first one, so the menu never waits for it.
  virtual void soundLoaded(const QString& name, const QByteArray& image) = 0;
  // Stops the sound that plays and plays `image`; with `untilDone` returns when it has
  // ended. Returns false when the image cannot be played.
  virtual bool playSound(const QByteArray& image, bool untilDone) = 0;
  virtual void stopSound() = 0;
  virtual void beep() = 0;
  // The player turned the sound off: nothing is kept open for sounds until one plays again.
  virtual void soundOff() {}

  // Returns after at least `seconds`; pictures keep repainting meanwhile, while clicks and
  // keys wait until the caller's handler has returned.
  virtual void wait(double seconds) = 0;
  // Seconds on a clock that never goes back.
  virtual double clock() = 0;

  // The help file the program registered at start-up.
  virtual void setHelpFile(const QString& path) = 0;
  // Shows the help topic with the context number, or the contents when it is 0.
  virtual void showHelp(QWidget* owner, int context) = 0;
  virtual void messageBox(QWidget* parent, const QString& title, const QString& text) = 0;

  // The menu is on the screen and waits for input: a moment to pay, out of sight, the
  // first-time costs that would otherwise slow the first game window down.
  virtual void warmUp() {}
};

// Places a window in the middle of its screen.
void centreOnScreen(QWidget* window);
// F1 in `widget` shows the help topic with the context number (0: the contents).
void addHelpKey(QWidget* widget, int context);

// The platform in use; start-up installs the real one, tests a fake. Not owned.
Platform& platform();
void setPlatform(Platform* platform);

}  // namespace ui
