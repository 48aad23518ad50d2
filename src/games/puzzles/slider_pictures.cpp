// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/slider_pictures.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QStandardPaths>

#include "ui/picture_file.h"

namespace games {

namespace {

// Whether a file can be drawn, asked once for each version of it while the program runs, so
// that opening the window again costs no second reading of every picture.
bool drawable(const QFileInfo& file) {
  static QHash<QString, bool> known;
  const QString key = QStringLiteral("%1|%2|%3")
                          .arg(file.absoluteFilePath())
                          .arg(file.size())
                          .arg(file.lastModified().toMSecsSinceEpoch());
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  const bool answer = ui::pictureFileDrawable(file.absoluteFilePath());
  known.insert(key, answer);
  return answer;
}

}  // namespace

QString UserPictureFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("trovalo/pictures"));
}

QList<SliderPicture> SliderPictures(const QStringList& folders) {
  QStringList patterns;
  for (const QString& kind : ui::pictureFileKinds()) patterns << QStringLiteral("*.") + kind;
  QMap<QString, QString> byName;
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QFileInfoList files =
        QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
      const QString name = file.completeBaseName().replace('_', ' ').toUpper();
      if (name.trimmed().isEmpty() || !drawable(file)) continue;
      byName.insert(name, file.absoluteFilePath());
    }
  }
  QList<SliderPicture> pictures;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it)
    pictures.append({it.key(), it.value()});
  return pictures;
}

}  // namespace games
