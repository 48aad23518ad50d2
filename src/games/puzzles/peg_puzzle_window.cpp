// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/peg_puzzle_window.h"

#include "app/settings.h"
#include "ui/accessibility.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

// The menu entry that opens frmPeg; caption, position and help context are given in twips and ids.
constexpr app::GameEntry kPegPuzzleGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Peg Puzzle"),
    .windowName = "frmPeg",
    .helpContext = 14,
    .left = 7200,
    .top = 2400,
    .open = &app::openGameWindow<frmPeg>};

using app::Settings;
using ui::vbColor;

namespace {

const QColor kRed = vbColor(0x000000FF);
const QColor kBlue = vbColor(0x00FF0000);
const QColor kWhite = vbColor(0x00FFFFFF);

// Where the finished board stands to the right of the play board.
constexpr int kFinishedShiftTw = 4800;

// The puzzles in the model's order, named as the model names them: the model keeps the English
// names as data, the window shows them in the reader's words.
constexpr std::array<JumpChoiceMark, PegPuzzle::kGames> kChoices{{
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Diamond", "optGame"), {240, 240}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Square", "optGame"), {240, 480}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Spotlight", "optGame"), {240, 720}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Box", "optGame"), {1560, 240}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Pulsar", "optGame"), {1560, 480}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Bat", "optGame"), {1560, 720}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Star", "optGame"), {2760, 240}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Border", "optGame"), {2760, 480}},
    {QT_TRANSLATE_NOOP3("games::frmPeg", "Solo", "optGame"), {2760, 720}},
}};

// The layout lists the four sounds played by ClickHole and onSolved, and places Help and Exit
// inside Frame1.
app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kPegPuzzleGame,
                          .widthTw = 9585,
                          .heightTw = 6735,
                          .background = vbColor(0x00E0E0E0),
                          .sounds = {"boing.wav", "ding.wav", "uhoh.wav", "tada.wav"},
                          .buttons = app::FrameButtons::Plain};
  s.helpTw = {1080, 6000, 1215, 495};
  s.exitTw = {2520, 6000, 1215, 495};
  s.message = app::MessageStyle{.placeTw = {480, 240, 3855, 375},
                                .back = kWhite,
                                .fore = kBlue,
                                .fontFamily = "Arial",
                                .bold = false,
                                .border = false};
  s.seedRandom = false;
  return s;
}

// The red cross a board stands on: a black outline, then the red face over its inner edges.
void cross(QWidget* parent, int shiftTw, const std::array<const char*, 4>& names) {
  // The first two rectangles are the vertical and horizontal bars, outlined black. The other two
  // are set inside them, so red faces cover the outlines where the bars cross.
  const std::array<QRect, 4> places{{{1200, 840, 2415, 4575},
                                     {120, 1920, 4575, 2415},
                                     {1320, 960, 2175, 4335},
                                     {240, 1965, 4335, 2340}}};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const bool outline = i < 2;
    auto* shape = new ui::Shape(parent, names[i], places[i].translated(shiftTw, 0), kRed,
                                outline ? Qt::black : kRed, outline ? 5 : 1);
    shape->setRounded(true);
  }
}

}  // namespace

JumpBoardWords frmPeg::boardWords() {
  // The board's messages carry the "lblMessage" disambiguation, matching the message label they
  // appear in.
  return {.pickPuzzle = tr("Pick Puzzle-Click GO", "lblMessage"),
          .moveWhich = tr("Move Which Peg?", "lblMessage"),
          .moveWhere = tr("Move Where?", "lblMessage"),
          .go = tr("GO"),
          .stop = tr("STOP"),
          .full = tr("Peg"),
          .empty = tr("Empty"),
          .fullCell = tr("Hole %1, peg"),
          .emptyCell = tr("Hole %1, empty"),
          .pickedCell = tr("Hole %1, peg, picked")};
}

frmPeg::frmPeg(app::frmMenu& menu)
    : JumpPuzzleWindow(menu, windowLayout(), {"peg.svg", "hole.svg"}, boardWords()) {
  (new ui::Shape(this, "Shape5", {360, 120, 4095, 615}, kWhite, kRed, 3))->lower();
  new ui::Shape(this, "Shape10", {5160, 120, 4095, 615}, kBlue, kRed, 3);
  Label1 = ui::fixedLabel(this, "Label1", {5280, 240, 3855, 375}, tr("Finished Puzzle:", "Label1"),
                          {.back = kBlue, .fore = kWhite, .alignment = Qt::AlignHCenter});

  cross(this, 0, {"Shape3", "Shape4", "Shape1", "Shape2"});
  cross(this, kFinishedShiftTw, {"Shape7", "Shape9", "Shape8", "Shape6"});
  for (int code : PegRules::Instance().Holes()) {
    // Rows are counted from the bottom, so y falls as the row rises. For example, code 44 is
    // placed at (2160, 2880) and code 74 at y 1080. The finished copy, code + 100, sits 4800 twips
    // to the right.
    const QPoint at(360 + (code % 10 - 1) * 600, 4680 - (code / 10 - 1) * 600);
    addHole(code, at, tr("Cross hole %1"));
    addHole(100 + code, at + QPoint(kFinishedShiftTw, 0), tr("Finished cross hole %1"));
  }
  addControlButton({3840, 1080, 615, 615});

  std::array<JumpChoice, PegPuzzle::kGames> choices;
  // The English sources marked in kChoices are translated here, at run time.
  for (std::size_t i = 0; i < choices.size(); ++i)
    choices[i] = {tr(kChoices[i].name.source, kChoices[i].name.control), kChoices[i].atTw};
  addGameChoices({5160, 5520, 4095, 1095}, {kBlue, vbColor(0x0000FFFF), kWhite},
                 tr("Puzzle Choices:", "fraGames"), choices);
  // The frame behind the Help and Exit buttons, which belong to the window.
  ui::Panel* frame = ui::panel(this, "Frame1", {960, 5760, 2895, 855}, kBlue);
  frame->lower();
  ui::markDecoration(frame);
}

// Keeps the settings range of PegGame and the number of puzzles in step.
static_assert(app::range::PegGame.count() == PegPuzzle::kGames);

void frmPeg::onLoad() {
  setMessage(words().pickPuzzle);
  // Binding comes before SetUpPuzzle, which reads the stored choice from Settings.PegGame.
  bindGameChoices(&app::SettingsRecord::PegGame);
  SetUpPuzzle();
}

void frmPeg::SetUpPuzzle() {
  // SetUp clamps a stored value outside 0..8 to the default.
  game_.SetUp(Settings.PegGame);
  showBoards();
}

void frmPeg::onGo() {
  // Each GO starts the chosen puzzle afresh and turns clicks on; Go then gives the board focus.
  SetUpPuzzle();
  setClickFlag(true);
  setMessage(words().moveWhich);
}

void frmPeg::onSolved() {
  playSound(QStringLiteral("tada.wav"));
  // Stop turns clicks off and unlocks the choices, but leaves the solved position on the board.
  Stop();
}

}  // namespace games
