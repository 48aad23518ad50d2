// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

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

// The pictures offered, sorted by name: the metafiles in `programFolder` (the program's own
// pictures; the other drawings there belong to the help), and every picture kind the program
// draws in `userFolder`. Each is named by its file name without the extension, in capitals,
// with underscores as spaces. A file that cannot be read or drawn is left out; where both
// folders hold the same name, the user's picture is the one offered.
QList<SliderPicture> SliderPictures(const QString& programFolder, const QString& userFolder);

}  // namespace games
