// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace games {

// A picture the Slider Puzzle offers: the name in its list and the file it is drawn from.
struct SliderPicture {
  QString name;
  QString path;
  bool operator==(const SliderPicture&) const = default;
};

// The folder where a person adds pictures of their own: trovalo/pictures in the user's data
// folder ($XDG_DATA_HOME, by default ~/.local/share).
QString UserPictureFolder();

// The pictures in `folders`, sorted by name: each file of a picture kind that the program can
// draw, named by its file name without the extension, in capitals, with underscores as spaces.
// A file that cannot be read or drawn is left out; where two folders hold the same name, the
// later folder's picture is the one offered.
QList<SliderPicture> SliderPictures(const QStringList& folders);

}  // namespace games
