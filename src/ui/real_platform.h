// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "ui/platform.h"

namespace ui {

class HelpViewer;
class SoundService;

// Sound through the sound server (or SDL), waits on the event loop, help in the program's own
// viewer.
class RealPlatform : public Platform {
 public:
  RealPlatform();
  ~RealPlatform() override;

  void soundLoaded(const QString& name, const QByteArray& image) override;
  bool playSound(const QByteArray& image, bool untilDone) override;
  void stopSound() override;
  void beep() override;
  void soundOff() override;
  void wait(double seconds) override;
  double clock() override;
  void setHelpFile(const QString& path) override { helpFile_ = path; }
  void showHelp(QWidget* owner, int context) override;
  void messageBox(QWidget* parent, const QString& title, const QString& text) override;
  void warmUp() override;

 private:
  QElapsedTimer clock_;
  std::unique_ptr<SoundService> sound_;
  QString helpFile_;
  QPointer<HelpViewer> help_;
};

}  // namespace ui
