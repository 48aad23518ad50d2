// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <array>
#include <vector>

#include "games/takeaway/awari.h"
#include "games/two_sided_window.h"

namespace ui {
class Label;
class Shape;
class SvgPicture;
}  // namespace ui

namespace games {

// A pit's seeds: a white box inside a bowl, drawn again from what its window says it holds.
class SeedPit : public QWidget {
  Q_OBJECT
 public:
  SeedPit(QWidget* parent, int pit, const QRect& placeTw);

  // Shows `count` seeds of `color`, in three rows of small seeds or two of large ones.
  void setSeeds(int count, bool small, const QColor& color);
  int count() const { return count_; }

 signals:
  void clicked(int pit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int pit_;
  int count_ = 0;
  bool small_ = false;
  QColor color_;
};

// Awari: seeds sown around twelve pits, captured by a last seed that falls opposite an empty pit.
class frmAwari : public TwoSidedWindow {
  Q_OBJECT
 public:
  explicit frmAwari(app::frmMenu& menu);

  const Awari& game() const { return game_; }
  // The model itself, for a position set up from outside; showBoard() then shows it.
  Awari& game() { return game_; }
  // Every pit and both captured counts as the model holds them.
  void showBoard();

  // Where seed k of a pit is drawn, in twips from the pit's top-left corner.
  struct SeedCircle {
    int x = 0;
    int y = 0;
    int radius = 0;
    bool operator==(const SeedCircle&) const = default;
  };
  static SeedCircle seedCircle(int k, bool small);

  // The person's click on pit n.
  void PitClick(int n);

  ui::SvgPicture* Picture1 = nullptr;
  std::array<ui::Shape*, Awari::kPits + 1> shpBowl{};  // by pit 1..12
  std::array<SeedPit*, Awari::kPits + 1> picSeeds{};   // by pit 1..12
  std::array<ui::SvgPicture*, 2> Image1{};  // the arrows, up on the left, down on the right
  std::array<ui::Label*, 3> lblScore{};     // each side's captured seeds, by side 1 and 2
  // Palette number of every seed of the game, 9..14.
  int SeedColor = 9;
  // By pit: true while its seeds are drawn small, from its eleventh seed until it is emptied.
  std::array<bool, Awari::kPits + 1> SmallSeeds{};

 protected:
  void onLoad() override;
  void startGame(const NewGameChoices& choices) override;
  // Sows pit `move` for the side to move, a seed at a time, then shows any capture.
  MoveStatus playMove(int move) override;
  int chooseComputerMove() override;
  // The twelve pits row by row, each named by whose it is and its seeds.
  std::vector<app::BoardCell> boardCells() const override;
  void activateCell(int index, bool other) override;

 private:
  // The computer's pit: its bowl flashes red three times.
  void flashBowl(int pit);
  // Pit n shows `count` seeds; the eleventh turns it to small seeds, emptying turns it back.
  void showSeeds(int n, int count);
  void showScore(int side);
  void describeBoard();

  Awari game_;
  // The pits are named as the player labels name the sides, "Your" or "Player 1's": the
  // labels follow the options at load and at each New Game, and so does this.
  bool twoPlayers_ = false;
};

// Awari as the menu offers it.
extern const app::GameEntry kAwariGame;

}  // namespace games
