// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/concentration_window.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/helpers.h"
#include "app/settings.h"
#include "games/cards/card_face.h"
#include "games/memory/concentration_options.h"
#include "ui/accessibility.h"
#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// The menu's entry for this game. windowLayout points back to it through .game, and its window is
// made by openGameWindow<frmConc>.
constexpr app::GameEntry kConcentrationGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Concentration"),
    .windowName = "frmConc",
    .helpContext = 1,
    .left = 2880,
    .top = 240,
    .open = &app::openGameWindow<frmConc>};

using app::Settings;
using ui::vbColor;

namespace {

const QColor kBackground = vbColor(0x00FFC0FF);
constexpr int kSuitTw = 480;  // the suit picture's own size, 32 pixels

// The three sounds are the ones the window plays: conwin.wav on a pair, boing.wav on a miss and
// tada.wav when the table is cleared.
app::GameWindowLayout windowLayout() {
  // The window takes the whole width of the screen when it loads; until then it is just wide
  // enough for the button frame.
  app::GameWindowLayout s{.game = &kConcentrationGame,
                          .widthTw = 8892,
                          .heightTw = 5760,
                          .background = kBackground,
                          .sounds = {"conwin.wav", "boing.wav", "tada.wav"},
                          .placement = app::Placement::FullScreenWidth};
  s.choiceAtTw = {6120, 4200};
  s.choiceBack = kBackground;
  s.message = app::MessageStyle{.placeTw = {3480, 4320, 2295, 1215},
                                .back = vbColor(0x00FFFFFF),
                                .fore = vbColor(0x00C00000)};
  return s;
}

// Takes rank 1..13 from ConcCardOf: 1 reads A, and 11..13 read J, Q and K.
QString rankText(int rank) {
  static const char* const kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
  return QString::fromUtf8(kRanks[rank - 1]);
}

// Turns the game's hatch number into a Qt brush style. 7, and any other value, falls to the
// diagonal cross.
Qt::BrushStyle hatchStyle(int hatch) {
  switch (hatch) {
    case 4:
      return Qt::BDiagPattern;  // rising to the right
    case 5:
      return Qt::FDiagPattern;  // falling to the right
    case 6:
      return Qt::CrossPattern;
    default:
      return Qt::DiagCrossPattern;
  }
}

}  // namespace

// The settings range for the card count must end at the pack size, the same top that MendConcCards
// clamps to.
static_assert(app::range::ConcCards.hi == Concentration::kCards);

frmConc::frmConc(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  setOptionsDialog([](GameWindow* window) { return new optConc(window); });

  const ui::LabelLook title{.back = kBackground,
                            .font = ui::font(QStringLiteral("Arial"), 13.5, true),
                            .alignment = Qt::AlignHCenter};
  // lblP1's text never changes. lblP2 starts empty and is set by showTitles, because it reads
  // either as the second player's matches or as the guess count.
  ui::Label* lblP1 =
      ui::fixedLabel(this, "lblP1", {360, 4320, 1335, 615}, tr("Player 1 Matches", "lblP1"), title);
  lblP2 = ui::fixedLabel(this, "lblP2", {1920, 4320, 1335, 735}, {}, title);
  const ui::LabelLook count{.back = Qt::white,
                            .font = ui::font(QStringLiteral("Arial"), 13.5, true),
                            .alignment = Qt::AlignHCenter,
                            .border = true};
  lblMatch[1] = ui::fixedLabel(this, "lblMatch1", {480, 5040, 1095, 375}, "0", count);
  lblMatch[2] = ui::fixedLabel(this, "lblMatch2", {2040, 5040, 1095, 375}, "0", count);
  // Read as "Player 1 Matches: 3", "Guesses: 12".
  lblMatch[1]->setCaption(lblP1);
  lblMatch[2]->setCaption(lblP2);
  // There are two face widgets, one for each pick of a turn. Each is moved over its chosen
  // position when a card turns up and is hidden otherwise, while the backs are painted straight
  // onto the window.
  for (int s : {1, 2}) {
    shpCard[std::size_t(s)] =
        new CardFace(this, QStringLiteral("shpCard%1").arg(s), {120, 120, 975, 975}, {});
    shpCard[std::size_t(s)]->hide();
    // The board's cells say which cards lie face up.
    ui::markDecoration(shpCard[std::size_t(s)]);
  }
}

void frmConc::onLoad() {
  // The table is measured here, not in the constructor, because the window only takes the full
  // screen width on load. With a 9600-twip width, each card is 720 twips wide.
  table_ = ConcTable(ui::twips(width()));
  const int w = int(std::lround(table_.cardWidth));
  // With w = 720, the suit picture sits centred at x = 120, 30 twips from the top. The rank fills
  // the band from 530 down for 425 twips, ending 20 twips above the card's bottom.
  const CardFaceLook look{.borderWidth = 1,
                          .rankTw = {0, 30 + kSuitTw + 20, w, ConcTable::kCardHeight - 550},
                          .rankFont = ui::font(QStringLiteral("Times New Roman"), 18, true),
                          .suitTw = {(w - kSuitTw) / 2, 30, kSuitTw, kSuitTw}};
  for (int s : {1, 2}) shpCard[std::size_t(s)]->setLook(look);
  showTitles();
  describeTable();
}

void frmConc::showTitles() {
  const bool two = Settings.ConcPlayers == 2;
  lblP2->setText(two ? tr("Player 2 Matches", "lblP2") : tr("\rGuesses", "lblP2"));
}

// The faces are hidden before the deal because they still show cards of the old table. The message
// names player 1 because NewGame always starts with that player.
void frmConc::onNewGame() {
  shpCard[1]->hide();
  shpCard[2]->hide();
  game_.NewGame(Settings.ConcCards, Settings.ConcPlayers, random());
  showTitles();
  lblMatch[1]->setText(QStringLiteral("0"));
  lblMatch[2]->setText(QStringLiteral("0"));
  setMessage(game_.Players() == 2 ? tr("Player %1\rPick a Card", "lblMessage").arg(1)
                                  : tr("\rPick a Card", "lblMessage"));
  describeTable();
  update();
}

void frmConc::onEndGame() {
  game_.Stop();
  // A winner is named only when two players have cleared the table. A game played alone, or
  // stopped early, just reads Game Over.
  if (game_.Players() == 2 && game_.CardsLeft() == 0) {
    const int one = game_.Matches(1);
    const int two = game_.Matches(2);
    setMessage(one == two ? tr("Game Over\rIt's a Tie!", "lblMessage")
                          : tr("Game Over\rPlayer %1 Wins!", "lblMessage").arg(one > two ? 1 : 2));
  } else {
    setMessage(tr("\rGame Over", "lblMessage"));
  }
}

void frmConc::MouseDownTw(int xTw, int yTw) {
  const int p = table_.PositionAt(xTw, yTw);
  if (p == 0) return;
  // The slot is read before PickCard moves it on. This way the first pick of a turn goes to
  // shpCard[1] and the second to shpCard[2].
  const int slot = game_.PickSlot();
  const Concentration::Pick pick = game_.PickCard(p);
  if (pick == Concentration::Pick::Ignored) return;
  const bool two = game_.Players() == 2;
  // When playing alone, the second counter shows guesses, and each accepted pick adds one. repaint
  // draws the counter at once, before the wait below.
  if (!two) {
    lblMatch[2]->setText(QString::number(game_.CardClicks()));
    lblMatch[2]->repaint();
  }
  ShowFace(p, slot);
  describeTable();

  if (pick == Concentration::Pick::First) {
    setMessage(two ? tr("Player %1\rPick Another Card", "lblMessage").arg(game_.CurrentPlayer())
                   : tr("\rPick Another Card", "lblMessage"));
    return;
  }
  const bool pair = pick != Concentration::Pick::Miss;
  playSound(pair ? QStringLiteral("conwin.wav") : QStringLiteral("boing.wav"), 1);
  // Both faces stay up for a second so they can be seen before they are hidden or removed.
  app::Wait(1.0);
  if (!pair) {
    // On a miss, PickCard has already passed the turn, so CurrentPlayer names the next player.
    // Both positions still hold cards, so their painted backs show again once the faces hide.
    HidePair();
    setMessage(two ? tr("Player %1\rPick a Card", "lblMessage").arg(game_.CurrentPlayer())
                   : tr("\rPick a Card", "lblMessage"));
    return;
  }
  // On a pair both positions are gone, so the repaint leaves them empty.
  RemovePair();
  // The player who found the pair: the turn does not pass on a pair.
  const auto player = std::size_t(game_.CurrentPlayer());
  lblMatch[player]->setText(QString::number(game_.Matches(int(player))));
  lblMatch[player]->repaint();
  if (pick == Concentration::Pick::Cleared) {
    EndGame();
    playSound(QStringLiteral("tada.wav"), 0);
    return;
  }
  setMessage(two ? tr("Player %1\rPick Again", "lblMessage").arg(game_.CurrentPlayer())
                 : tr("\rPick A Card", "lblMessage"));
}

// The width is rounded the same way paintEvent rounds it, so each face lands exactly over its
// painted back.
QRect frmConc::cardPlaceTw(int p) const {
  return {table_.LeftTw(p), table_.TopTw(p), int(std::lround(table_.cardWidth)),
          ConcTable::kCardHeight};
}

void frmConc::ShowFace(int p, int s) {
  CardFace* face = shpCard[std::size_t(s)];
  const ConcCard card = game_.CardAt(p);
  const QRect place = cardPlaceTw(p);
  face->setGeometry(ui::rectTw(place.x(), place.y(), place.width(), place.height()));
  face->showFace(rankText(card.rank), Suit(card.suit));
  face->show();
  face->raise();
  face->repaint();
}

void frmConc::RemovePair() {
  shpCard[1]->hide();
  shpCard[2]->hide();
  describeTable();
  repaint();
}

// HidePair does the same as RemovePair. Whether the cards reappear as backs or leave the table
// depends only on the game's gone state, which paintEvent reads.
void frmConc::HidePair() {
  RemovePair();
}

void frmConc::paintEvent(QPaintEvent*) {
  // Nothing is drawn before the first deal.
  if (game_.Cards() == 0) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = ui::qbColor(game_.BackColor());
  const int w = int(std::lround(table_.cardWidth));
  // Each card still on the table gets a back: a white rounded rectangle, then the hatch in the
  // game's colour over it, then a darker outline. The half-pixel inset keeps the 1-pixel outline
  // on pixel centres, and the corner radius is an eighth of the shorter side.
  for (int pos = 1; pos <= game_.Cards(); ++pos) {
    if (!game_.CardThere(pos)) continue;
    const QRectF card =
        QRectF(ui::rectTw(table_.LeftTw(pos), table_.TopTw(pos), w, ConcTable::kCardHeight))
            .adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = std::min(card.width(), card.height()) / 8;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, radius, radius);
    p.setBrush(QBrush(colour, hatchStyle(game_.Hatch())));
    p.drawRoundedRect(card, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(160), 1));
    p.drawRoundedRect(card, radius, radius);
  }
}

void frmConc::describeTable() {
  if (game_.Cards() == 0) {
    setAccessibleDescription(tr("No cards dealt"));
    return;
  }
  int down = 0;
  QStringList up;
  for (int s : {1, 2}) {
    const CardFace* face = shpCard[std::size_t(s)];
    if (face->isVisibleTo(this)) up << CardFace::cardName(face->rank(), face->suit());
  }
  // The first pick of a turn is marked taken, so it is left out of this count and named among the
  // face-up cards instead.
  for (int pos = 1; pos <= game_.Cards(); ++pos)
    down += game_.CardThere(pos) && game_.Pickable(pos);
  setAccessibleDescription(up.isEmpty() ? tr("%n cards face down", nullptr, down)
                                        //: %1 lists the cards face up, "Ace of Spades, 2 of Hearts"
                                        : tr("%n cards face down; face up: %1", nullptr, down)
                                              .arg(up.join(QStringLiteral(", "))));
  // The second card of a turn shows for a moment with no new message: its place must be read
  // as that card while it is up, or a player by ear never learns it.
  boardChanged();
}

QString frmConc::cardContents(int p) const {
  // A face stays up a moment after its pair has left the table: what shows is what is read.
  for (int s : {1, 2}) {
    const CardFace* face = shpCard[std::size_t(s)];
    if (face->isVisibleTo(this) && game_.Picked(s) == p)
      return CardFace::cardName(face->rank(), face->suit()).toLower();
  }
  // Any other position reads "face down" while a card lies there, and "taken" once its pair has
  // left the table.
  return game_.CardThere(p) ? tr("face down") : tr("taken");
}

// There is one cell per dealt position, in position order, so cell i is position i + 1.
// activateCell relies on that.
std::vector<app::BoardCell> frmConc::boardCells() const {
  std::vector<app::BoardCell> cells;
  for (int p = 1; p <= game_.Cards(); ++p) {
    cells.push_back({.placeTw = cardPlaceTw(p),
                     //: A card's place on the table (%1) and what lies there (%2)
                     .name = tr("Card %1, %2").arg(p).arg(cardContents(p))});
  }
  return cells;
}

// Treats activation as a press at the centre of the card's place, so it takes the same path as the
// mouse. other is not used.
void frmConc::activateCell(int index, bool /*other*/) {
  const QRect place = cardPlaceTw(index + 1);
  MouseDownTw(place.center().x(), place.center().y());
}

}  // namespace games
