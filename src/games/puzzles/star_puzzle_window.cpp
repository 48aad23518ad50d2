// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/star_puzzle_window.h"

#include <QCheckBox>
#include <QGroupBox>

#include "app/helpers.h"
#include "app/settings.h"
#include "ui/accessibility.h"
#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/svg_picture.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// The window name and the open function tie this menu entry to frmstar.
constexpr app::GameEntry kStarPuzzleGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Star Puzzle"),
    .windowName = "frmstar",
    .helpContext = 13,
    .left = 7200,
    .top = 1680,
    .open = &app::openGameWindow<frmstar>};

using app::Settings;
using ui::rectTw;
using ui::vbColor;

namespace {

const QColor kRed = vbColor(0x000000FF);
const QColor kYellow = vbColor(0x0000FFFF);
const QColor kBlue = vbColor(0x00FF0000);
const QColor kWhite = vbColor(0x00FFFFFF);

// Where the finished board stands to the right of the play board.
constexpr int kFinishedShiftTw = 4440;

// Top-left corner of each hole of the play board.
constexpr std::array<QPoint, 14> kHoleAt{{{0, 0},
                                          {1800, 1440},
                                          {720, 2160},
                                          {1440, 2160},
                                          {2160, 2160},
                                          {2880, 2160},
                                          {1080, 2880},
                                          {1800, 2880},
                                          {2520, 2880},
                                          {720, 3600},
                                          {1440, 3600},
                                          {2160, 3600},
                                          {2880, 3600},
                                          {1800, 4320}}};

// The lines of the star by their end holes.
constexpr std::array<std::pair<int, int>, 9> kLines{
    {{2, 5}, {9, 12}, {1, 9}, {1, 12}, {2, 13}, {5, 13}, {3, 11}, {4, 10}, {6, 8}}};

// The same hand picture is used for the step button's face and for the arrow that points at holes
// during a computer move.
const QString kHand = QStringLiteral(":/pictures/pointing_hand.svg");

// The puzzles in the model's order, named as the model names them: the model keeps the English
// names as data, the window shows them in the reader's words.
constexpr std::array<JumpChoiceMark, StarPuzzle::kGames> kChoices{{
    {QT_TRANSLATE_NOOP3("games::frmstar", "Solo", "optGame"), {240, 240}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Negative", "optGame"), {240, 480}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Alone", "optGame"), {240, 720}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Star", "optGame"), {1440, 480}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Flip", "optGame"), {1440, 240}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Points", "optGame"), {1440, 720}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Triangle", "optGame"), {2520, 240}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Car", "optGame"), {2520, 480}},
    {QT_TRANSLATE_NOOP3("games::frmstar", "Free Play", "optGame"), {2520, 720}},
}};

// The message strip lies inside Shape5, and Help and Exit lie inside Frame1; both are made in the
// constructor. tada.wav is the sound onSolved plays.
app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kStarPuzzleGame,
                          .widthTw = 8595,
                          .heightTw = 6300,
                          .background = kWhite,
                          .sounds = {"boing.wav", "ding.wav", "uhoh.wav", "tada.wav"},
                          .buttons = app::FrameButtons::Plain};
  s.helpTw = {840, 5520, 1095, 495};
  s.exitTw = {2160, 5520, 1095, 495};
  s.message = app::MessageStyle{.placeTw = {240, 240, 3615, 375},
                                .back = kYellow,
                                .fore = kRed,
                                .fontFamily = "Arial",
                                .bold = false,
                                .border = false};
  s.seedRandom = false;
  return s;
}

}  // namespace

// These words are handed to the JumpPuzzleWindow base. The three cell strings take a hole number
// in place of %1.
JumpBoardWords frmstar::boardWords() {
  return {.pickPuzzle = tr("Pick Puzzle-Click GO", "lblMessage"),
          .moveWhich = tr("Move Which Piece?", "lblMessage"),
          .moveWhere = tr("Move Where?", "lblMessage"),
          .go = tr("GO"),
          .stop = tr("STOP"),
          .full = tr("Piece"),
          .empty = tr("Empty"),
          .fullCell = tr("Hole %1, piece"),
          .emptyCell = tr("Hole %1, empty"),
          .pickedCell = tr("Hole %1, piece, picked")};
}

// Shape5 is lowered so that the message strip drawn over it stays in front.
frmstar::frmstar(app::frmMenu& menu)
    : JumpPuzzleWindow(menu, windowLayout(), {"star_piece.svg", nullptr}, boardWords()) {
  (new ui::Shape(this, "Shape5", {120, 120, 3855, 615}, kYellow, kBlue, 3))->lower();
  Shape10 = new ui::Shape(this, "Shape10", {4560, 120, 3855, 615}, kRed, kBlue, 3);
  Label1 = ui::fixedLabel(this, "Label1", {4680, 240, 3615, 375}, tr("Finished Puzzle:", "Label1"),
                          {.back = kRed, .fore = kYellow, .alignment = Qt::AlignHCenter});

  // The lines first, so that a piece covers them and an empty hole lets them show.
  for (std::size_t i = 0; i < Line1.size(); ++i) {
    // Line1 holds two copies of the nine lines: i % 9 picks the line, and i from 9 on is moved
    // onto the finished board. For example, i = 12 draws kLines[3], from hole 1 to hole 12,
    // shifted kFinishedShiftTw to the right. Both ends get the same offset from a hole's corner,
    // so the lines meet at matching points in every hole.
    const auto [a, b] = kLines[i % kLines.size()];
    const int shift = i < kLines.size() ? 0 : kFinishedShiftTw;
    auto* line = new ui::Line(this, QStringLiteral("Line1%1").arg(i), kBlue, 2);
    line->setPointsTw(kHoleAt[std::size_t(a)] + QPoint(shift + 240, 240),
                      kHoleAt[std::size_t(b)] + QPoint(shift + 240, 240));
    Line1[i] = line;
  }
  // Play holes are numbered 1..13 and finished-board holes 101..113. SetUpPuzzle reaches the
  // finished holes as imgPeg.at(100 + h).
  for (int h = 1; h <= StarRules::kHoles; ++h) {
    addHole(h, kHoleAt[std::size_t(h)], tr("Star hole %1"));
    addHole(100 + h, kHoleAt[std::size_t(h)] + QPoint(kFinishedShiftTw, 0),
            tr("Finished star hole %1"));
  }

  addControlButton({3000, 840, 615, 615});

  pnlSolve = ui::panel(this, "pnlSolve", {3720, 840, 2175, 615});
  pnlSolve->setAccessibleName(tr("Computer Solve"));
  chkSolve = new QCheckBox(tr("Computer Solve?", "chkSolve"), pnlSolve);
  chkSolve->setObjectName("chkSolve");
  chkSolve->setGeometry(rectTw(120, 120, 1935, 375));
  chkSolve->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75));
  QPalette pal = chkSolve->palette();
  pal.setColor(QPalette::Window, kBlue);
  pal.setColor(QPalette::Button, kBlue);
  pal.setColor(QPalette::WindowText, kWhite);
  chkSolve->setPalette(pal);
  chkSolve->setAutoFillBackground(true);
  // clicked is sent only for a user's click, not for setChecked. This means onLoad's setChecked
  // does not write the setting back; a user's click stores it at once.
  connect(chkSolve, &QCheckBox::clicked, this,
          [](bool ticked) { Settings.StarSolve = ticked ? 1 : 0; });

  // Hidden until onGo starts a puzzle in solve mode; each press plays one stored move through
  // ComputerMove.
  cmdNext = new ui::Button3D({}, this);
  cmdNext->setObjectName("cmdNext");
  cmdNext->setGeometry(rectTw(3960, 840, 615, 615));
  cmdNext->setPicture(kHand, {22, 29});
  cmdNext->setAccessibleName(tr("Make Move"));
  cmdNext->hide();
  connect(cmdNext, &QAbstractButton::clicked, this, &frmstar::ComputerMove);

  lblMove = ui::fixedLabel(this, "lblMove", {3720, 1560, 1215, 375}, tr("Make Move", "lblMove"),
                           {.back = kWhite,
                            .fore = kBlue,
                            .font = ui::font(QStringLiteral("MS Sans Serif"), 9.75, true)});
  lblMove->hide();

  picArrow = new ui::SvgPicture(kHand, this);
  picArrow->setObjectName("picArrow");
  picArrow->resize(ui::sizeTw(375, 495));
  // The arrow lets mouse presses through to the hole beneath it, so it never takes a click meant
  // for the board.
  picArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
  picArrow->hide();

  // The names are translated at run time from kChoices, keeping the model's order so that a
  // choice's index is the game number SetUp takes.
  std::array<JumpChoice, StarPuzzle::kGames> choices;
  for (std::size_t i = 0; i < choices.size(); ++i)
    choices[i] = {tr(kChoices[i].name.source, kChoices[i].name.control), kChoices[i].atTw};
  addGameChoices({4560, 5040, 3855, 1095}, {kRed, kYellow, kWhite},
                 tr("Puzzle Choices:", "fraGames"), choices);
  // The frame behind the Help and Exit buttons, which belong to the window.
  ui::Panel* frame = ui::panel(this, "Frame1", {720, 5280, 2655, 855}, kRed);
  // Lowered so that the Help and Exit buttons stay in front of it; markDecoration is applied to it
  // as well.
  frame->lower();
  ui::markDecoration(frame);
}

// The settings range for StarGame must hold exactly the nine games, so a stored choice is always a
// number SetUp accepts as a puzzle.
static_assert(app::range::StarGame.count() == StarPuzzle::kGames);

// The check box and the bound choices are set from Settings before SetUpPuzzle reads
// Settings.StarGame.
void frmstar::onLoad() {
  setMessage(words().pickPuzzle);
  chkSolve->setChecked(Settings.StarSolve == 1);
  bindGameChoices(&app::SettingsRecord::StarGame);
  SetUpPuzzle();
}

// The finished board, its second set of lines, its heading and the solve panel appear only for a
// real puzzle. Free play has no goal to show and no solution to play.
void frmstar::SetUpPuzzle() {
  game_.SetUp(Settings.StarGame);
  const bool finished = !game_.FreePlay();
  for (int h = 1; h <= StarRules::kHoles; ++h) imgPeg.at(100 + h)->setVisible(finished);
  for (std::size_t i = kLines.size(); i < Line1.size(); ++i) Line1[i]->setVisible(finished);
  Shape10->setVisible(finished);
  Label1->setVisible(finished);
  pnlSolve->setVisible(finished);
  showBoards();
}

// In solve mode the panel is only disabled at first; for a real puzzle it is then hidden and
// player clicks are turned off, so only cmdNext moves pieces. Free play turns clicks on and asks
// for a piece to remove, whatever the solve setting.
void frmstar::onGo() {
  const bool solve = Settings.StarSolve == 1;
  if (solve) {
    pnlSolve->setEnabled(false);
  } else {
    pnlSolve->hide();
  }
  setClickFlag(true);
  if (game_.FreePlay()) {
    setMessage(tr("Remove Which Piece?", "lblMessage"));
    return;
  }
  setMessage(words().moveWhich);
  if (solve) {
    setClickFlag(false);
    game_.RestartSolution();
    pnlSolve->hide();
    lblMove->show();
    cmdNext->show();
    cmdNext->setFocus();
  }
}

// Undoes what onGo and a computer solve changed. It then rebuilds the board from the chosen game,
// which also restarts the stored solution.
void frmstar::onStop() {
  lblMove->hide();
  cmdNext->hide();
  picArrow->hide();
  pnlSolve->setEnabled(true);
  pnlSolve->show();
  SetUpPuzzle();
}

// Clicks stay off after a solve until STOP sets the puzzle up again.
void frmstar::onSolved() {
  showMessageNow(Settings.StarSolve == 1 ? tr("Solved! - Click STOP", "lblMessage")
                                         : tr("You did it! - Click STOP", "lblMessage"));
  lblMove->hide();
  cmdNext->hide();
  picArrow->hide();
  playSound(QStringLiteral("tada.wav"), 1);
  setClickFlag(false);
}

// Centres the arrow across the hole with its bottom edge on the hole's top. For a hole of width W
// and an arrow of width w, the arrow's left edge is the hole's left plus (W - w) / 2. It is
// repainted at once because a wait follows before the event loop would draw it.
void frmstar::pointAt(int hole) {
  const QRect at = imgPeg.at(hole)->geometry();
  picArrow->move(at.left() + (at.width() - picArrow->width()) / 2, at.top() - picArrow->height());
  picArrow->raise();
  picArrow->show();
  picArrow->repaint();
}

void frmstar::ComputerMove() {
  // The solution ends on the goal, and the step button goes with it; a press that comes
  // after the last move has nothing to play.
  const std::optional<int> piece = game_.NextSolutionHole();
  if (!piece) return;
  // The piece and the target are each pointed at, then clicked through ClickHole just as a
  // player's clicks would be.
  pointAt(*piece);
  ClickHole(*piece);
  // The pause keeps the picked piece in view before the arrow moves on to the target.
  app::Wait(0.5);
  if (const std::optional<int> target = game_.NextSolutionHole()) {
    pointAt(*target);
    ClickHole(*target);
  }
  app::Wait(0.5);
  picArrow->hide();
  repaint();
}

}  // namespace games
