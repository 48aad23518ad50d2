// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <set>

#include "games/takeaway/build_a_wall.h"

namespace games {

// The wall area of Build a Wall: one of the eight pictures, shown from its top-left corner,
// under a dotted grid of 8 × 5 cells and the blocks built so far.
class WallArea : public QWidget {
  Q_OBJECT
 public:
  WallArea(QWidget* parent, const BuildAWall& game);

  // Shows picture `index` (0..7) behind the wall.
  void setPicture(int index);
  int picture() const { return picture_; }

  // Keeps `cells`, built on the game already, off the screen until DrawBlock shows them.
  void hold(const std::vector<int>& cells);
  // Shows the block of cell k at once.
  void DrawBlock(int k);

  // Redraws from the game and tells assistive technology what stands.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BuildAWall& game_;
  int picture_ = 0;
  std::set<int> held_;
};

}  // namespace games
