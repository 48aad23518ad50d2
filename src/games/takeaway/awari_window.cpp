// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/awari_window.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/helpers.h"
#include "app/settings.h"
#include "ui/accessibility.h"
#include "ui/controls/label.h"
#include "ui/controls/shape.h"
#include "ui/controls/static_controls.h"
#include "ui/controls/svg_picture.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

constexpr app::GameEntry kAwariGame{.caption = QT_TRANSLATE_NOOP("app::GameEntry", "Awari"),
                                    .windowName = "frmAwari",
                                    .helpContext = 6,
                                    .left = 5040,
                                    .top = 240,
                                    .open = &app::openGameWindow<frmAwari>};

using ui::vbColor;

namespace {

const QColor kBack = vbColor(0x00FF00FF);
const QColor kBowl = vbColor(0x00FFFFFF);
const QColor kBowlFlash = vbColor(0x000000FF);
const QString kSeedSound = QStringLiteral("lgbubble.wav");

constexpr int kPitWidth = 1215;
constexpr int kPitHeight = 495;

// Tops of pits 1..6 in the right column; pits 7..12 run the other way up the left column.
constexpr std::array<int, 6> kRowTops{240, 960, 1680, 2400, 3120, 3840};

// Pit 1 is row 0 and pit 6 row 5, while pit 7 is row 5 and pit 12 row 0, so the left column runs
// upward.
int rowOf(int pit) {
  return pit <= 6 ? pit - 1 : 12 - pit;
}

// Where pit n's bowl lies on the board picture, in twips.
QRect bowlTw(int pit) {
  // Bowls are 1455 by 735 twips, at x 2160 for pits 1..6 and at x 240 for 7..12, measured from the
  // board picture.
  return {pit <= 6 ? 2160 : 240, kRowTops[std::size_t(rowOf(pit))], 1455, 735};
}
constexpr QPoint kBoardAtTw{1920, 120};

// Pit k (1..6) of `side`, counted in the order they are sown.
int pitOf(int side, int k) {
  // Side 1's k-th pit is 6 + k, so its pit 1 is pit 7; side 2's pits keep their own numbers.
  return side == 1 ? k + 6 : k;
}

// The pits as they read, row by row from the top, the left column's first.
constexpr std::array<int, Awari::kPits> kPitsInReadingOrder{12, 1, 11, 2, 10, 3, 9, 4, 8, 5, 7, 6};

// x rounded to the nearest whole number, halves to the even neighbour, whatever the current
// rounding mode.
int nearest(double x) {
  // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0.
  const double below = std::floor(x);
  const double rest = x - below;
  const int whole = static_cast<int>(below);
  if (rest > 0.5) return whole + 1;
  if (rest < 0.5) return whole;
  return whole % 2 == 0 ? whole : whole + 1;
}

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kAwariGame,
                          .widthTw = 7755,
                          .heightTw = 6465,
                          .background = kBack,
                          .sounds = {"lgbubble.wav", "uhoh.wav", "tada.wav"}};
  s.choiceAtTw = {4680, 4920};
  s.choiceBack = kBack;
  s.message = app::MessageStyle{
      .placeTw = {600, 5040, 3495, 1335}, .back = vbColor(0x00000000), .fore = vbColor(0x0000FFFF)};
  s.sides = app::TwoSidedFields{.name = "optAwari",
                                .caption = QT_TRANSLATE_NOOP("app::OptionsDialog", "Awari Options"),
                                .players = &app::SettingsRecord::AwariPlayers,
                                .diff = &app::SettingsRecord::AwariDiff,
                                .first = &app::SettingsRecord::AwariFirst};
  return s;
}

// Each \r in these texts starts a new line in the message.
TurnWords words() {
  return {
      .yourTurn =
          QCoreApplication::translate("games::frmAwari", "\rYour Turn\rClick Pit", "lblMessage"),
      .playerTurn = QCoreApplication::translate("games::frmAwari", "\rPlayer %1's Turn\rClick Pit",
                                                "lblMessage"),
      .computerTurn =
          QCoreApplication::translate("games::frmAwari", "\rComputer's\rTurn", "lblMessage"),
      .computerPause = 1.0,
      .stopped = QCoreApplication::translate("games::frmAwari", "\rGame Stopped\r", "lblMessage"),
      .over = QCoreApplication::translate("games::frmAwari", "\rGame Over\r", "lblMessage"),
      .otherResults = {{Awari::kDraw, QCoreApplication::translate("games::frmAwari", "It's A Draw!",
                                                                  "lblMessage")}}};
}

// A pit's seeds in words: "1 seed", "5 seeds".
QString seedCount(int count) {
  return count == 1 ? QCoreApplication::translate("games::frmAwari", "1 seed")
                    : QCoreApplication::translate("games::frmAwari", "%1 seeds").arg(count);
}

}  // namespace

// The pit starts empty, with black as its colour until a game picks one.
SeedPit::SeedPit(QWidget* parent, int pit, const QRect& placeTw) : QWidget(parent), pit_(pit) {
  setObjectName(QStringLiteral("picSeeds%1").arg(pit));
  // A pit reads in the words of the board's window.
  setGeometry(ui::rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  setAccessibleName(QCoreApplication::translate("games::frmAwari", "Pit %1").arg(pit));
  setSeeds(0, false, Qt::black);
}

void SeedPit::setSeeds(int count, bool small, const QColor& color) {
  count_ = count;
  small_ = small;
  color_ = color;
  // Only the state and the spoken count change here; the callers in this file repaint the pit or
  // the board themselves.
  setAccessibleDescription(seedCount(count));
}

void SeedPit::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  // The scale lets the seed circles be given in twips; the cosmetic pen keeps the outline one
  // pixel wide despite it.
  p.scale(1.0 / ui::kTwipsPerPixel, 1.0 / ui::kTwipsPerPixel);
  QPen outline(Qt::black, 1);
  outline.setCosmetic(true);
  p.setPen(outline);
  p.setBrush(color_);
  // Seeds past the fifteenth lie beyond the right edge: they count, unseen.
  for (int k = 1; k <= count_; ++k) {
    const frmAwari::SeedCircle c = frmAwari::seedCircle(k, small_);
    // A seed whose left edge lies past the pit's width is not drawn; none after it would be
    // either, so the loop stops.
    if (c.x - c.radius > kPitWidth) break;
    p.drawEllipse(QPointF(c.x, c.y), c.radius, c.radius);
  }
}

void SeedPit::mousePressEvent(QMouseEvent* event) {
  // Accepting the press gets the release to this widget; the release counts only as a left-button
  // click and only when it ends inside the pit.
  event->accept();
}

void SeedPit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked(pit_);
}

frmAwari::SeedCircle frmAwari::seedCircle(int k, bool small) {
  // Worked once: stepX = nearest(243) = 243 and stepY = nearest(247.5) = 248. Large seeds get
  // rowHeight 124 and radius 112; small ones rowHeight 82 and radius 67.
  static const int stepX = nearest(kPitWidth / 5.0);
  static const int stepY = nearest(kPitHeight / 2.0);
  // Five seeds to a row; later seeds stay on the last row (row 1 when large, row 2 when small) and
  // run off to the right. Large seed 11 sits at x = 1336, whose left edge 1224 passes 1215, so ten
  // large seeds show; small seed 16's left edge, 1269, does the same, so fifteen small seeds show.
  const int row = std::min((k - 1) / 5, small ? 2 : 1);
  const int column = k - 5 * row;
  const int rowHeight = nearest(stepY * (small ? 0.33 : 0.5));
  return {.x = nearest(stepX * (column - 0.5)),
          .y = (2 * row + 1) * rowHeight,
          .radius = nearest(stepY * (small ? 0.27 : 0.45))};
}

frmAwari::frmAwari(app::frmMenu& menu) : TwoSidedWindow(menu, windowLayout(), game_, words()) {
  const ui::LabelLook side{.back = kBack, .alignment = Qt::AlignHCenter};
  ui::Label* left = ui::fixedLabel(this, {}, {120, 1680, 1455, 375}, {}, side);
  ui::Label* right = ui::fixedLabel(this, {}, {6240, 1680, 1470, 375}, {}, side);
  setPlayerLabels(left, right);
  const ui::LabelLook score{.alignment = Qt::AlignHCenter, .border = true};
  lblScore[1] = ui::fixedLabel(this, "lblScore1", {480, 2160, 735, 375}, "0", score);
  lblScore[2] = ui::fixedLabel(this, "lblScore2", {6600, 2160, 735, 375}, "0", score);
  // Each count reads with the name above it: "You: 3".
  lblScore[1]->setCaption(left);
  lblScore[2]->setCaption(right);

  Picture1 = new ui::SvgPicture(QStringLiteral(":/pictures/awari_board.svg"), this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setGeometry(ui::rectTw(kBoardAtTw.x(), kBoardAtTw.y(), 3975, 4815));
  Picture1->setAutoFillBackground(true);
  QPalette board = Picture1->palette();
  board.setColor(QPalette::Window, vbColor(0x00FF0000));
  Picture1->setPalette(board);
  // Screen readers meet the pits as the board's cells, and the window tells what lies where.
  ui::markDecoration(Picture1);
  for (int pit = 1; pit <= Awari::kPits; ++pit) {
    const QRect place = bowlTw(pit);
    const int top = place.top();
    const int left = place.left();
    const QByteArray name = QStringLiteral("shpBowl%1").arg(pit).toUtf8();
    // The bowls and seed pits are children of the board picture, so their twip places are taken
    // from its corner; each seed area sits 120 twips in from its bowl's corner.
    auto* bowl = new ui::Shape(Picture1, name.constData(), place, kBowl, Qt::black, 2);
    bowl->setRounded(true);
    shpBowl[std::size_t(pit)] = bowl;
    auto* seeds = new SeedPit(Picture1, pit, {left + 120, top + 120, kPitWidth, kPitHeight});
    connect(seeds, &SeedPit::clicked, this, &frmAwari::PitClick);
    picSeeds[std::size_t(pit)] = seeds;
  }

  const std::array<QString, 2> arrows{QStringLiteral(":/pictures/awari_arrow_up.svg"),
                                      QStringLiteral(":/pictures/awari_arrow_down.svg")};
  const std::array<int, 2> arrowLefts{1560, 6000};
  for (std::size_t i = 0; i < 2; ++i) {
    Image1[i] = new ui::SvgPicture(arrows[i], this);
    Image1[i]->setObjectName(QStringLiteral("Image1%1").arg(i));
    Image1[i]->setGeometry(ui::rectTw(arrowLefts[i], 1560, 255, 1455));
    Image1[i]->setAccessibleName(i == 0 ? tr("Sowing goes up") : tr("Sowing goes down"));
  }
}

void frmAwari::onLoad() {
  twoPlayers_ = app::Settings.AwariPlayers == 2;
  // An empty board is shown before any game is started.
  game_.Clear();
  showBoard();
}

void frmAwari::startGame(const NewGameChoices& choices) {
  twoPlayers_ = choices.players == 2;
  // One colour for all seeds in a game, one of the numbers 9 to 14, later passed to qbColor.
  SeedColor = random().below(6) + 9;
  game_.NewGame(choices, random());
  // Every pit starts with large seeds again; showSeeds only turns them small once a pit holds more
  // than 10.
  SmallSeeds.fill(false);
  showBoard();
  for (ui::Label* label : lblPlayer) label->repaint();
  showMessageNow({});
}

void frmAwari::showBoard() {
  for (int pit = 1; pit <= Awari::kPits; ++pit) showSeeds(pit, game_.Seeds[std::size_t(pit)]);
  Picture1->repaint();
  for (int side : {1, 2}) showScore(side);
  describeBoard();
}

void frmAwari::PitClick(int n) {
  playerMove(n);
}

int frmAwari::chooseComputerMove() {
  return game_.ChooseComputerPit(random());
}

MoveStatus frmAwari::playMove(int move) {
  const bool computer = game_.computerToMove();
  // The mover is read before Play, which hands the turn over.
  const int mover = game_.Turn;
  Awari::Sowing sowing;
  if (!game_.Play(move, &sowing)) return MoveStatus::kRefused;
  if (computer) flashBowl(move);
  // The model has sown already; the pits catch up a seed at a time, each seed sounding.
  showSeeds(sowing.origin, 0);
  picSeeds[std::size_t(sowing.origin)]->repaint();
  int pit = sowing.origin;
  for (int k = 0; k < sowing.seeds; ++k) {
    pit = Awari::Next(pit);
    // The count comes from the pit's widget, one more for each seed, so a pit fed twice in one
    // sowing shows both seeds.
    showSeeds(pit, picSeeds[std::size_t(pit)]->count() + 1);
    picSeeds[std::size_t(pit)]->repaint();
    playSound(kSeedSound);
  }
  // The capture is shown after every seed has fallen, emptying the last pit and updating the
  // mover's score.
  if (sowing.captured > 0) {
    showSeeds(sowing.last, 0);
    picSeeds[std::size_t(sowing.last)]->repaint();
    showScore(mover);
  }
  describeBoard();
  return MoveStatus::kPlayed;
}

void frmAwari::flashBowl(int pit) {
  ui::Shape* bowl = shpBowl[std::size_t(pit)];
  // Three flashes, each colour held 0.05 seconds, about 0.3 seconds in all.
  for (int i = 0; i < 3; ++i) {
    for (const QColor& colour : {kBowlFlash, kBowl}) {
      bowl->setFillColor(colour);
      bowl->repaint();
      app::Wait(0.05);
    }
  }
}

void frmAwari::showSeeds(int n, int count) {
  bool& small = SmallSeeds[std::size_t(n)];
  // Small stays on once a pit passes 10 and goes off only when the pit is emptied, so a pit that
  // goes from 12 seeds down to 8 keeps small seeds.
  if (count == 0) small = false;
  if (count > 10) small = true;
  picSeeds[std::size_t(n)]->setSeeds(count, small, ui::qbColor(SeedColor));
}

void frmAwari::showScore(int side) {
  ui::Label* score = lblScore[std::size_t(side)];
  score->setText(QString::number(game_.Captured[std::size_t(side)]));
  score->repaint();
}

void frmAwari::describeBoard() {
  // Each side counts its own pits in the order they are sown, from 1 to 6.
  QStringList sides;
  for (int side : {1, 2}) {
    QStringList seeds;
    for (int k = 1; k <= 6; ++k) seeds << QString::number(game_.Seeds[std::size_t(pitOf(side, k))]);
    const QString list = seeds.join(QStringLiteral(", "));
    if (twoPlayers_)
      sides << tr("Player %1's pits 1 to 6: %2").arg(side).arg(list);
    else
      sides
          << (side == 1 ? tr("Your pits 1 to 6: %1") : tr("Computer's pits 1 to 6: %1")).arg(list);
  }
  // The two-string arg fills %1 and %2 together; the later args then fill %3, %4 and %5, with each
  // side's name taken from its label.
  setAccessibleDescription(tr("%1. Captured: %2 %3, %4 %5")
                               .arg(sides.join(QStringLiteral(". ")), lblPlayer[0]->text())
                               .arg(game_.Captured[1])
                               .arg(lblPlayer[1]->text())
                               .arg(game_.Captured[2]));
  boardChanged();
}

std::vector<app::BoardCell> frmAwari::boardCells() const {
  std::vector<app::BoardCell> cells;
  for (const int pit : kPitsInReadingOrder) {
    const int side = Awari::Owner(pit);
    const int k = side == 1 ? pit - 6 : pit;
    const QString seeds = seedCount(game_.Seeds[std::size_t(pit)]);
    QString name;
    if (twoPlayers_)
      name = tr("Player %1's pit %2, %3").arg(side).arg(k).arg(seeds);
    else
      name = (side == 1 ? tr("Your pit %1, %2") : tr("Computer's pit %1, %2")).arg(k).arg(seeds);
    // bowlTw is measured from the board picture, so it is moved by the board's place to give
    // window twips.
    cells.push_back({.placeTw = bowlTw(pit).translated(kBoardAtTw), .name = name});
  }
  return cells;
}

void frmAwari::activateCell(int index, bool /*other*/) {
  const int pit = kPitsInReadingOrder[std::size_t(index)];
  // Emitting the pit's signal takes the same path as a click released on it; the modifier makes no
  // difference in Awari.
  emit picSeeds[std::size_t(pit)]->clicked(pit);
}

}  // namespace games
