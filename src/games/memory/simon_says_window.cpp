// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_says_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "app/helpers.h"
#include "app/preferences.h"
#include "app/settings.h"
#include "games/memory/simon_best_dialog.h"
#include "games/memory/simon_options.h"
#include "ui/accessibility.h"
#include "ui/colour_letter.h"
#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// Places the window at left 2880, top 960 and opens it through openGameWindow as a frmSimon.
constexpr app::GameEntry kSimonSaysGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Simon Says"),
    .windowName = "frmSimon",
    .helpContext = 2,
    .left = 2880,
    .top = 960,
    .open = &app::openGameWindow<frmSimon>};

using app::Settings;
using ui::vbColor;

namespace {

const QColor kBackground = vbColor(0x00FFFF80);

// Box k plays kBoxSounds[k - 1]; these are the same files the layout lists after its three end
// sounds.
const char* const kBoxSounds[] = {"zipecho.wav",  "boing.wav",    "pboing1.wav",
                                  "chimes.wav",   "skrplunk.wav", "corkpop.wav",
                                  "lgbubble.wav", "hibong.wav",   "mtlbong.wav"};

// For screen readers: what tells one box from another.
const char* const kShapeNames[] = {QT_TRANSLATE_NOOP("games::frmSimon", "Square"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Tall rectangle"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Wide rectangle"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Circle"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Flat ellipse"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Tall ellipse"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Triangle"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Hexagon"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Octagon")};
// Indexed by item - 1, in the order ItemColor numbers the colours.
const char* const kColorNames[] = {QT_TRANSLATE_NOOP("games::frmSimon", "White"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Yellow"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Magenta"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Red"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Cyan"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Green"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Blue"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Dark grey"),
                                   QT_TRANSLATE_NOOP("games::frmSimon", "Light grey")};

// Colour number k (1..9) is palette colour 16 - k.
QColor ItemColor(int k) {
  // Item 1 is palette colour 15 and item 9 is colour 7.
  return ui::qbColor(16 - k);
}

}  // namespace

namespace {

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kSimonSaysGame,
                          .widthTw = 8190,
                          .heightTw = 5910,
                          .background = kBackground,
                          // The end sounds, then the sound of each box 1..9.
                          .sounds = {"tada.wav", "uhoh.wav", "space.wav", "zipecho.wav",
                                     "boing.wav", "pboing1.wav", "chimes.wav", "skrplunk.wav",
                                     "corkpop.wav", "lgbubble.wav", "hibong.wav", "mtlbong.wav"}};
  // Where the choice control goes and the background it sits on.
  s.choiceAtTw = {5400, 4320};
  s.choiceBack = kBackground;
  s.message = app::MessageStyle{
      .placeTw = {5520, 120, 2415, 1695}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x000000FF)};
  return s;
}

}  // namespace

// This keeps the largest SimonItems setting within the nine boxes, so indexing picHidden and the
// per-count settings arrays by it stays in range.
static_assert(app::range::SimonItems.hi == SimonSays::kBoxes);

frmSimon::frmSimon(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  const QFont titleFont = ui::font(QStringLiteral("Arial"), 15.75);
  const ui::LabelLook score{.back = kBackground,
                            .fore = vbColor(0x00FF0000),
                            .font = titleFont,
                            .alignment = Qt::AlignHCenter};
  // The all-time title differs from the others only in its text colour.
  ui::LabelLook allTime = score;
  allTime.fore = vbColor(0x00C00000);
  ui::Label* scoreTitle =
      ui::fixedLabel(this, "Label10", {5880, 2040, 855, 375}, tr("Score", "Label10"), score);
  ui::Label* bestTitle =
      ui::fixedLabel(this, "Label11", {5280, 2640, 2775, 375}, tr("Best Score", "Label11"), score);
  ui::Label* allTimeTitle = ui::fixedLabel(this, "Label12", {5280, 3480, 2775, 375},
                                           tr("All-Time Best", "Label12"), allTime);

  const ui::LabelLook number{.back = Qt::white,
                             .fore = Qt::black,
                             .font = ui::font(QStringLiteral("Arial"), 13.5, true),
                             .alignment = Qt::AlignHCenter,
                             .border = true};
  const ui::LabelLook holder{.back = kBackground, .fore = Qt::black};
  // Row 0 is the current score and has no name; row 1 is the best of the run and row 2 the
  // all-time best, each with a holder's name.
  lblScore[0] = ui::fixedLabel(this, "lblScore0", {6840, 2040, 735, 375}, "0", number);
  lblName[1] = ui::fixedLabel(this, "lblName1", {5400, 3000, 1815, 375}, {}, holder);
  lblScore[1] = ui::fixedLabel(this, "lblScore1", {7320, 3000, 735, 375}, {}, number);
  lblName[2] = ui::fixedLabel(this, "lblName2", {5400, 3840, 1815, 375}, {}, holder);
  lblScore[2] = ui::fixedLabel(this, "lblScore2", {7320, 3840, 735, 375}, {}, number);
  // Each best is read with its title, the holder's name as well as the score: "Best Score: 12".
  lblScore[0]->setCaption(scoreTitle);
  lblName[1]->setCaption(bestTitle);
  lblScore[1]->setCaption(bestTitle);
  lblName[2]->setCaption(allTimeTitle);
  lblScore[2]->setCaption(allTimeTitle);

  // All nine boxes are made once and kept hidden; each new game shows only the ones in play.
  for (int k = 1; k <= SimonSays::kBoxes; ++k) {
    auto* box = new SimonBox(k, this);
    box->hide();
    // Screen readers meet the boxes as the board's cells.
    ui::markDecoration(box);
    connect(box, &SimonBox::clicked, this, &frmSimon::BoxClicked);
    picHidden[std::size_t(k)] = box;
  }

  cmdSee = new QPushButton(tr("See Pattern", "cmdSee"), this);
  cmdSee->setObjectName("cmdSee");
  cmdSee->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  cmdSee->setGeometry(ui::rectTw(6000, 1320, 1575, 375));
  // A default button also answers Enter through the dialog machinery; the shortcuts below limit
  // Enter to the times the button is on show.
  cmdSee->setDefault(true);
  cmdSee->hide();
  connect(cmdSee, &QPushButton::clicked, this, &frmSimon::SeePattern);
  // The default button: Enter presses it while it is on show, and only then, so that the
  // rest of the time Enter presses the box under the board's cursor.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    new QShortcut(QKeySequence(key), cmdSee, this, [this] {
      if (!cmdSee->isHidden()) cmdSee->click();
    });
  }

  // The options dialog is built on demand from this factory.
  setOptionsDialog([](app::GameWindow* window) { return new optSimon(window); });
}

void frmSimon::onLoad() {
  // The setting is used here without the clamp that onNewGame applies.
  showBests(Settings.SimonItems);
}

void frmSimon::showBest(int row, const QString& name, int score) {
  lblName[std::size_t(row)]->setText(name);
  lblScore[std::size_t(row)]->setText(QString::number(score));
}

// `boxes` indexes the settings arrays directly.
void frmSimon::showBests(int boxes) {
  const auto n = std::size_t(boxes);
  showBest(1, Settings.SimonSessionName[n], Settings.SimonSessionBest[n]);
  showBest(2, Settings.SimonAllTimeName[n], Settings.SimonAllTimeBest[n]);
}

void frmSimon::onNewGame() {
  // A setting out of range is pulled into 2..9, so 12 gives 9 boxes.
  const int boxes = std::clamp<int>(Settings.SimonItems, 2, SimonSays::kBoxes);
  // The item kind is read once per game, so changing it in options takes effect only at the next
  // new game.
  type_ = Settings.SimonType;
  cmdSee->hide();
  showBests(boxes);
  // Every box is hidden and cleared first, so after a nine-box game a four-box game leaves boxes
  // 5..9 out of sight.
  for (int k = 1; k <= SimonSays::kBoxes; ++k) {
    picHidden[std::size_t(k)]->hide();
    picHidden[std::size_t(k)]->clearBox(Qt::white);
  }
  // The game must be drawn before the boxes, since DrawBoxItem reads the items from it.
  game_.NewGame(boxes, random());
  for (int k = 1; k <= boxes; ++k) {
    DrawBoxItem(k);
    picHidden[std::size_t(k)]->show();
  }
  lblScore[0]->setText(QStringLiteral("0"));
  setMessage(tr("\rClick This Button", "lblMessage"));
  cmdSee->show();
}

void frmSimon::DrawBoxItem(int k) {
  SimonBox* box = picHidden[std::size_t(k)];
  const int item = game_.BoxItem(k);
  // Colours: every box has the common shape in its own colour. Shapes: every box has the common
  // colour in its own shape. Pictures: showPicture sets its own description.
  switch (type_) {
    case 0:
      // Told apart by colour alone, unless the colours carry their letters too.
      box->showShape(game_.CommonShape(), ItemColor(item),
                     app::Preferences.Shapes ? ui::colourLetter(ItemColor(item)) : QChar());
      //: A box's colour (%1) and shape (%2), "White square"
      box->setAccessibleDescription(tr("%1 %2").arg(
          tr(kColorNames[item - 1]), tr(kShapeNames[game_.CommonShape() - 1]).toLower()));
      break;
    case 1:
      box->showShape(item, ItemColor(game_.CommonColor()));
      box->setAccessibleDescription(tr(kShapeNames[item - 1]));
      break;
    default:
      box->showPicture(item);
      break;
  }
}

// repaint() paints at once and does not wait for the event loop, which this sequence does not
// return to until it ends.
void frmSimon::FlashBox(int k) {
  SimonBox* box = picHidden[std::size_t(k)];
  box->clearBox(ui::qbColor(game_.FlashColor()));
  box->repaint();
  // Lit for as long as the box's sound plays.
  playSound(QString::fromUtf8(kBoxSounds[k - 1]));
  // clearBox has dropped the item and its description, so DrawBoxItem must run again to put both
  // back.
  box->clearBox(Qt::white);
  box->repaint();
  DrawBoxItem(k);
  box->repaint();
  // A short pause keeps two flashes of the same box from running together.
  app::Wait(0.2);
}

void frmSimon::SeePattern() {
  // The pattern is repeated on the board: a player who pressed the button by its key goes on
  // there, not on the control after it.
  if (boardCursor()) boardCursor()->takeKeysFrom(cmdSee);
  cmdSee->hide();
  showMessageNow({});
  // Full is checked before growing, so once a 200-box pattern has been repeated, the next press of
  // the button ends the game.
  if (game_.Full()) {
    showMessageNow(tr("\rYou are too good!", "lblMessage"));
    EndGame();
    return;
  }
  game_.Grow(random());
  // The whole pattern is played again from its first box, with the new box at the end.
  for (int i = 1; i <= game_.PatternLength(); ++i) FlashBox(game_.Pattern(i));
  showMessageNow(tr("Repeat Pattern\rBy Clicking\rOn Boxes", "lblMessage"));
}

void frmSimon::BoxClicked(int k) {
  // Clicks are ignored when no game is running, while the button is waiting to be pressed between
  // rounds, and before the first pattern is shown.
  if (!GameRunning() || !cmdSee->isHidden() || game_.PatternLength() == 0) return;
  // The answer is judged first; the box then flashes whether it was right or wrong.
  const SimonSays::Click result = game_.Press(k);
  FlashBox(k);
  switch (result) {
    case SimonSays::Click::Continue:
      return;
    case SimonSays::Click::Complete:
      // The score shown is the length of the pattern just repeated.
      lblScore[0]->setText(QString::number(game_.Score()));
      showMessageNow(tr("\rGood", "lblMessage"));
      playSound(QStringLiteral("tada.wav"));
      app::Wait(1.0);
      setMessage(tr("\rClick This Button", "lblMessage"));
      cmdSee->show();
      return;
    case SimonSays::Click::Wrong:
      showMessageNow(tr("\rSorry ...\rWatch Again", "lblMessage"));
      playSound(QStringLiteral("uhoh.wav"));
      app::Wait(1.0);
      // After a wrong box the correct pattern is played once more before the game ends.
      for (int i = 1; i <= game_.PatternLength(); ++i) FlashBox(game_.Pattern(i));
      app::Wait(1.0);
      EndGame();
      return;
  }
}

// Cells list only the visible boxes, in order of k. Because the boxes in play are always 1..boxes,
// cell index i is box i + 1, which activateCell relies on.
std::vector<app::BoardCell> frmSimon::boardCells() const {
  std::vector<app::BoardCell> cells;
  for (int k = 1; k <= SimonSays::kBoxes; ++k) {
    const SimonBox* box = picHidden[std::size_t(k)];
    if (box->isHidden()) continue;
    const QRect place = box->geometry();
    // The colour, shape or picture that tells this box from the others.
    const QString item = box->accessibleDescription().toLower();
    // A box with no description is named by its number alone.
    const QString name =
        item.isEmpty() ? tr("Box %1").arg(k)
                       //: A box by its number (%1) and what it shows (%2), "Box 3, white square"
                       : tr("Box %1, %2").arg(k).arg(item);
    // The pixel geometry is turned back into twips for the board.
    cells.push_back({.placeTw = QRect(ui::twips(place.x()), ui::twips(place.y()),
                                      ui::twips(place.width()), ui::twips(place.height())),
                     .name = name});
  }
  return cells;
}

void frmSimon::activateCell(int index, bool /*other*/) {
  BoxClicked(index + 1);
}

void frmSimon::keyPressEvent(QKeyEvent* event) {
  // The digits press the boxes directly, 1 to as many as are on show.
  const int k = event->key() - Qt::Key_0;
  // Only an unmodified key counts, or one from the keypad, so Shift, Ctrl and Alt combinations go
  // on to GameWindow.
  const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
  if (plain && k >= 1 && k <= SimonSays::kBoxes && !picHidden[std::size_t(k)]->isHidden()) {
    // A held digit is swallowed after its first press and does not click the box again.
    if (event->isAutoRepeat()) return;
    // The board's cursor follows the box pressed, so keyboard and digit play stay in step.
    if (boardCursor()) boardCursor()->setCurrent(k - 1);
    BoxClicked(k);
    return;
  }
  GameWindow::keyPressEvent(event);
}

void frmSimon::onEndGame() {
  cmdSee->hide();
  showMessageNow(tr("\rGame Over", "lblMessage"));
  const int boxes = game_.Boxes();
  const auto n = std::size_t(boxes);
  const int score = game_.Score();
  // The score is ranked against the stored bests for this game's box count.
  const SimonRanking ranking =
      RankSimonScore(score, Settings.SimonSessionBest[n], Settings.SimonAllTimeBest[n]);
  if (!ranking.runBest) return;
  // The new run best is stored before the dialog; the dialog files the holder's name.
  Settings.SimonSessionBest[n] = std::int16_t(score);
  playSound(QStringLiteral("space.wav"));
  // exec() returns only once a name has been given, because frmBest allows no other way out.
  frmBest dialog(boxes, this);
  dialog.exec();
  showBest(1, Settings.SimonSessionName[n], Settings.SimonSessionBest[n]);
  if (!ranking.allTimeBest) return;
  // A single name serves both records: the all-time holder is copied from the run name just
  // entered.
  Settings.SimonAllTimeName[n] = Settings.SimonSessionName[n];
  Settings.SimonAllTimeBest[n] = std::int16_t(score);
  showBest(2, Settings.SimonAllTimeName[n], Settings.SimonAllTimeBest[n]);
}

}  // namespace games
