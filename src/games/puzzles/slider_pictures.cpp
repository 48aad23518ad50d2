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
  // The cache is shared by every call for the life of the program. Its key joins path, size and
  // modification time, so an edited or replaced file gets a fresh answer.
  static QHash<QString, bool> known;
  const QString key = QStringLiteral("%1|%2|%3")
                          .arg(file.absoluteFilePath())
                          .arg(file.size())
                          .arg(file.lastModified().toMSecsSinceEpoch());
  const auto found = known.constFind(key);
  if (found != known.constEnd()) return *found;
  // The file is read only on a cache miss. A false answer is cached too, so an undrawable file is
  // not read again until it changes.
  const bool answer = ui::pictureFileDrawable(file.absoluteFilePath());
  known.insert(key, answer);
  return answer;
}

}  // namespace

QString UserPictureFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("trovalo/pictures"));
}

QList<SliderPicture> SliderPictures(const QString& programFolder, const QString& userFolder) {
  QStringList every;
  // Each kind becomes a pattern such as "*.kind". The user folder is searched with all of them,
  // the program folder only with *.wmf.
  for (const QString& kind : ui::pictureFileKinds()) every << QStringLiteral("*.") + kind;
  QMap<QString, QString> byName;
  const auto add = [&byName](const QString& folder, const QStringList& patterns) {
    // An empty folder is skipped, because QDir with an empty path would list the current
    // directory.
    if (folder.isEmpty()) return;
    const QFileInfoList files =
        QDir(folder).entryInfoList(patterns, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
      // For example, "hot_air.balloon.wmf" has the complete base name "hot_air.balloon", which
      // becomes "HOT AIR.BALLOON".
      const QString name = file.completeBaseName().replace('_', ' ').toUpper();
      if (name.trimmed().isEmpty() || !drawable(file)) continue;
      // QMap::insert replaces an existing key. Since the user folder is added second, its picture
      // wins for a repeated name.
      byName.insert(name, file.absoluteFilePath());
    }
  };
  add(programFolder, {QStringLiteral("*.wmf")});
  add(userFolder, every);
  QList<SliderPicture> pictures;
  // A QMap walks its keys in order, so the list comes out sorted by the capitalised name.
  for (auto it = byName.cbegin(); it != byName.cend(); ++it)
    pictures.append({it.key(), it.value()});
  return pictures;
}

}  // namespace games
