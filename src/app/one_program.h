// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QSocketNotifier;

namespace app {

// One program for each user and settings folder, so that two copies never overwrite each
// other's best scores: the first copy to start holds a lock and listens on a local socket; a
// copy started while it runs asks it to come to the front and ends. The lock of a copy that
// crashed is stale and taken over. Only a call from the same user is heeded.
class OneProgram : public QObject {
  Q_OBJECT
 public:
  // `settingsFolder` is the folder the settings file is written to.
  explicit OneProgram(const QString& settingsFolder);
  ~OneProgram() override;

  // True when this copy is the one to run. Otherwise the running copy has been asked to come
  // to the front (or could not be reached) and this one should end.
  bool first();

 signals:
  // Another copy was started and ended: whatever window is showing should come forward.
  void comeForward();

 private:
  // Takes every waiting call, checks it comes from this user, and asks for the front.
  void answerCalls();

  QString name_;
  std::unique_ptr<QLockFile> lock_;
  int listener_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};

// Brings the window the user works in, the menu or the game it opened, to the front.
void BringForward();

}  // namespace app
