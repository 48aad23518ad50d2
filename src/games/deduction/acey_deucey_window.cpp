// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/deduction/acey_deucey_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>

#include "app/language.h"
#include "app/settings.h"
#include "games/cards/card_face.h"
#include "ui/accessibility.h"
#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

// The menu's entry for Acey Deucey; open builds a frmAcey window.
constexpr app::GameEntry kAceyDeuceyGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Acey Deucey"),
    .windowName = "frmAcey",
    .helpContext = 16,
    .left = 7200,
    .top = 3120,
    .open = &app::openGameWindow<frmAcey>};

using app::Settings;
using ui::vbColor;

namespace {

const QColor kRed = vbColor(0x000000FF);
// The middle card, edges included: a press there turns it.
const QRect kMiddleTw{2520, 2880, 1935, 2415};

app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{
      .game = &kAceyDeuceyGame,
      .widthTw = 6960,
      .heightTw = 6360,
      .background = vbColor(0x00FF0000),
      .sounds = {"conwin.wav", "wow.wav", "boing.wav", "chimes.wav", "tada.wav"},
      .buttons = app::FrameButtons::Acey};
  s.choiceAtTw = {1320, 5400};
  s.choiceBack = kRed;
  s.message = app::MessageStyle{
      .placeTw = {1200, 120, 4575, 1215}, .back = vbColor(0x00C0FFFF), .fore = vbColor(0x00C00000)};
  return s;
}

// The model numbers suits 0 hearts, 1 clubs, 2 diamonds, 3 spades; this maps them onto the face's
// Suit, so card 14, of suit 1, is drawn as Clubs.
Suit suitOf(int card) {
  static constexpr Suit kSuits[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
  return kSuits[AceyCardOf(card).suit];
}

// A text kept for translation at display, with the control that shows it.
struct Words {
  // The untranslated text, looked up again at each display so the language in use applies.
  const char* source;
  // The disambiguation passed with the text to translate, here the name of the message label.
  const char* control;
};

QString wordsFor(const AceyDeucey::Outcome& out) {
  static const Words kWon[] = {QT_TRANSLATE_NOOP3("games::frmAcey", "A Winner!", "lblMessage"),
                               QT_TRANSLATE_NOOP3("games::frmAcey", "Good Choice!", "lblMessage"),
                               QT_TRANSLATE_NOOP3("games::frmAcey", "Big Score!", "lblMessage")};
  static const Words kLost[] = {
      QT_TRANSLATE_NOOP3("games::frmAcey", "Sorry - You Lose ...", "lblMessage"),
      QT_TRANSLATE_NOOP3("games::frmAcey", "Oh No!", "lblMessage"),
      QT_TRANSLATE_NOOP3("games::frmAcey", "Watch Your Score!", "lblMessage")};
  static const Words kSafe[] = {
      QT_TRANSLATE_NOOP3("games::frmAcey", "Smart Bet!", "lblMessage"),
      QT_TRANSLATE_NOOP3("games::frmAcey", "You Played It Safe!", "lblMessage"),
      QT_TRANSLATE_NOOP3("games::frmAcey", "No Loss Here!", "lblMessage")};
  // The same three cases as the model's sounds: a win, a loss with a bet, or a bet of 0; out.text,
  // 0..2, picks one of the three.
  const Words* words = out.won ? kWon : out.bet > 0 ? kLost : kSafe;
  const Words& said = words[out.text];
  return QCoreApplication::translate("games::frmAcey", said.source, said.control);
}

// Chimes, the sound of a bet of 0, is also the fallback for any sound not listed.
QString soundFor(AceyDeucey::Sound sound) {
  switch (sound) {
    case AceyDeucey::Sound::Conwin:
      return QStringLiteral("conwin.wav");
    case AceyDeucey::Sound::Wow:
      return QStringLiteral("wow.wav");
    case AceyDeucey::Sound::Boing:
      return QStringLiteral("boing.wav");
    default:
      return QStringLiteral("chimes.wav");
  }
}

}  // namespace

frmAcey::frmAcey(app::frmMenu& menu) : GameWindow(menu, windowLayout()) {
  Frame1 = ui::panel(this, "Frame1", {360, 1440, 6255, 1335}, kRed);
  Frame1->setAccessibleName(tr("Cards, bet and scores"));
  const QFont titleFont = ui::font(QStringLiteral("Arial"), 12);
  const ui::LabelLook white{.back = kRed, .fore = vbColor(0x00FFFFFF), .font = titleFont};
  const ui::LabelLook yellow{.back = kRed, .fore = vbColor(0x0000FFFF), .font = titleFont};
  const ui::LabelLook box{.back = Qt::white,
                          .font = ui::font(QStringLiteral("Arial"), 14.25, true),
                          .alignment = Qt::AlignHCenter,
                          .border = true};
  ui::Label* cardsTitle =
      ui::fixedLabel(Frame1, "lblP3", {120, 120, 1335, 375}, tr("Cards Left", "lblP3"), white);
  ui::Label* betTitle =
      ui::fixedLabel(Frame1, "lblP1", {1560, 120, 1455, 375}, tr("Your Bet", "lblP1"), yellow);
  ui::Label* scoreTitle =
      ui::fixedLabel(Frame1, "lblP0", {3120, 120, 1455, 375}, tr("Your Score", "lblP0"), yellow);
  ui::Label* highTitle =
      ui::fixedLabel(Frame1, "lblP2", {4680, 120, 1455, 375}, tr("High Score", "lblP2"), white);
  // The values start as placeholders; onLoad fills the high score from the settings.
  lblCards = ui::fixedLabel(Frame1, "lblCards", {120, 480, 1335, 375}, "0", box);
  lblBet = ui::fixedLabel(Frame1, "lblBet", {1560, 480, 1455, 375}, "0", box);
  lblScore = ui::fixedLabel(Frame1, "lblScore", {3120, 480, 1455, 375}, "100", box);
  lblHigh = ui::fixedLabel(Frame1, "lblHigh", {4680, 480, 1455, 375}, {}, box);
  // Read as "Cards Left: 49".
  lblCards->setCaption(cardsTitle);
  lblBet->setCaption(betTitle);
  lblScore->setCaption(scoreTitle);
  lblHigh->setCaption(highTitle);

  hsbBet = new QScrollBar(Qt::Horizontal, Frame1);
  hsbBet->setObjectName("hsbBet");
  hsbBet->setGeometry(ui::rectTw(1560, 840, 1455, 255));
  // 0..100 matches the first hand's limit; onNewGame and each settled bet set the maximum again to
  // what may be bet.
  hsbBet->setRange(0, 100);
  hsbBet->setPageStep(10);
  hsbBet->setAccessibleName(tr("Your Bet"));
  // Reached by Tab, where the arrows and Page Up and Down move it as its arrows and trough do;
  // a click leaves the focus where it was.
  hsbBet->setFocusPolicy(Qt::TabFocus);
  hsbBet->hide();
  // The value shows while the thumb is dragged too, not only when it is let go.
  connect(hsbBet, &QScrollBar::valueChanged, lblBet, [this](int bet) {
    lblBet->setText(app::GroupedNumber(bet));
    lblBet->repaint();
  });

  cmdReset = new QPushButton(tr("&Reset", "cmdReset"), Frame1);
  cmdReset->setObjectName("cmdReset");
  cmdReset->setGeometry(ui::rectTw(5040, 960, 735, 255));
  cmdReset->setFont(ui::font(QStringLiteral("Arial"), 8.25));
  // Only the stored high score and its label are cleared; the button stays visible between games,
  // onNewGame hides it and onEndGame shows it again.
  connect(cmdReset, &QPushButton::clicked, this, [this] {
    Settings.AceyHigh = 0;
    lblHigh->setText(QStringLiteral("0"));
  });

  cmdDeal = new QPushButton(tr("&Deal New Cards", "cmdDeal"), this);
  cmdDeal->setObjectName("cmdDeal");
  cmdDeal->setGeometry(ui::rectTw(2520, 840, 1935, 375));
  cmdDeal->setFont(ui::font(QStringLiteral("Arial"), 9, true));
  cmdDeal->hide();
  // Deal works only in a running game with the middle card already turned; the model deals first
  // so the window's DealHand shows the new cards.
  connect(cmdDeal, &QPushButton::clicked, this, [this] {
    if (!GameRunning() || !game_.MiddleShown()) return;
    game_.DealHand();
    DealHand();
  });

  const CardFaceLook big{.borderWidth = 3,
                         .rankTw = {240, 240, 1455, 975},
                         .rankFont = ui::font(QStringLiteral("Arial"), 48),
                         .suitTw = {480, 1320, 975, 855}};
  // Slot 0 is the middle card, at kMiddleTw's place, slot 1 the left (lower) card and slot 2 the
  // right (higher) one; ShowCard, DealHand and describeTable rely on this order.
  const int lefts[] = {2520, 360, 4680};
  for (int slot = 0; slot < 3; ++slot) {
    CardFace* card = new CardFace(this, QStringLiteral("shpBack%1").arg(slot),
                                  {lefts[slot], 2880, 1935, 2415}, big);
    card->hide();
    shpBack[std::size_t(slot)] = card;
  }
  // The middle card is the board's cell; the open cards are named by what they show.
  ui::markDecoration(shpBack[0]);

  const CardFaceLook small{.borderWidth = 1,
                           .rankTw = {0, 90, 975, 500},
                           .rankFont = ui::font(QStringLiteral("Arial"), 20, true),
                           .suitTw = {180, 540, 615, 615}};
  const int titleLefts[] = {120, 5880};
  const Suit titleSuits[] = {Suit::Spades, Suit::Hearts};
  // Two fixed aces, of spades and of hearts, decorate the top corners and take no part in play.
  for (int i = 0; i < 2; ++i) {
    CardFace* card = new CardFace(this, QStringLiteral("Image1%1").arg(i),
                                  {titleLefts[i], 120, 975, 1215}, small);
    card->showFace(QStringLiteral("A"), titleSuits[i]);
    ui::markDecoration(card);
    Image1[std::size_t(i)] = card;
  }
  setKeyPreview(true);
}

void frmAcey::onLoad() {
  setMessage(tr("\r\nClick New Game To Start", "lblMessage"));
  lblHigh->setText(app::GroupedNumber(Settings.AceyHigh));
  describeTable();
}

void frmAcey::changeEvent(QEvent* event) {
  GameWindow::changeEvent(event);
  // Mid-game the focus stays where the player left it: on the board, the bet or a button.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !GameRunning())
    cmdNew->setFocus();
}

bool frmAcey::KeyPreview(QKeyEvent* event) {
  // A key with Shift, Ctrl or another modifier is left to the normal handling.
  if (event->modifiers() != Qt::NoModifier) return false;
  const int key = event->key();
  // Enter deals as Space does, once the button has the focus.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmdDeal->hasFocus()) {
    // A held Enter is swallowed without repeating, so one press deals one hand.
    if (!event->isAutoRepeat()) cmdDeal->click();
    return true;
  }
  // Apart from Enter on Deal, keys are handled here only while the bet bar has the focus; false
  // leaves them to the window as usual.
  if (!hsbBet->hasFocus()) return false;
  // The bet bar's keys go the way its arrows and trough do, more to the right: the toolkit's
  // own run the other way on a scroll bar (and its wheel stays as it is).
  QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
  switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
      action = QAbstractSlider::SliderSingleStepAdd;
      break;
    case Qt::Key_Left:
    case Qt::Key_Down:
      action = QAbstractSlider::SliderSingleStepSub;
      break;
    case Qt::Key_PageUp:
      action = QAbstractSlider::SliderPageStepAdd;
      break;
    case Qt::Key_PageDown:
      action = QAbstractSlider::SliderPageStepSub;
      break;
    default:
      return false;
  }
  // The step moves the bar's value, and the valueChanged connection then updates lblBet.
  hsbBet->triggerAction(action);
  return true;
}

void frmAcey::onNewGame() {
  cmdReset->hide();
  game_.NewGame(random());
  // The previous game may have lowered the bar's maximum, so it returns to the starting limit of
  // 100 and the bet to 0.
  hsbBet->setMaximum(AceyDeucey::kStartScore);
  hsbBet->setValue(0);
  lblBet->setText(QStringLiteral("0"));
  lblScore->setText(app::GroupedNumber(game_.Score()));
  // end_ goes back to None so a game stopped before its cards or points run out gets the plain
  // Game Over words.
  end_ = AceyDeucey::End::None;
  DealHand();
}

void frmAcey::DealHand() {
  // Dealt by a key, the next bet is played from the board, not from the button after Deal.
  if (boardCursor()) boardCursor()->takeKeysFrom(cmdDeal);
  // Deal stays hidden until this hand's bet is settled; the bar shows again for the new bet.
  cmdDeal->hide();
  ShowCard(game_.LowCard(), 1);
  ShowCard(game_.HighCard(), 2);
  // The middle card lies face down in the game's back colour, a palette number drawn at NewGame.
  shpBack[0]->showBack(ui::qbColor(game_.BackColor()));
  shpBack[0]->show();
  shpBack[0]->repaint();
  lblCards->setText(QString::number(game_.CardsLeft()));
  hsbBet->show();
  setMessage(tr("Make Your Bet\r\nClick Middle Card", "lblMessage"));
  describeTable();
}

void frmAcey::ShowCard(int card, int slot) {
  CardFace* face = shpBack[std::size_t(slot)];
  face->showFace(QString::fromStdString(AceyFace(card)), suitOf(card));
  // The open cards carry their card in their name, lower-cased, as in "Left card, queen of
  // hearts"; the middle card is named through boardCells instead.
  if (slot != 0) {
    const QString name = CardFace::cardName(face->rank(), face->suit()).toLower();
    face->setAccessibleName(slot == 1 ? tr("Left card, %1").arg(name)
                                      : tr("Right card, %1").arg(name));
  }
  face->show();
  face->repaint();
}

void frmAcey::MouseDownTw(int xTw, int yTw) {
  // The rectangle's right and bottom edges count as inside: x 2520..4455, y 2880..5295.
  const bool onMiddle = xTw >= kMiddleTw.left() && xTw <= kMiddleTw.left() + kMiddleTw.width() &&
                        yTw >= kMiddleTw.top() && yTw <= kMiddleTw.top() + kMiddleTw.height();
  // Presses count only in a running game while the middle card is still face down.
  if (!GameRunning() || game_.MiddleShown() || !onMiddle) return;
  SettleBet();
}

void frmAcey::SettleBet() {
  // The bar is hidden first, so the bet read next is the one settled; the model still clamps it to
  // its limit.
  hsbBet->hide();
  const AceyDeucey::Outcome out = game_.SettleBet(hsbBet->value(), random());
  ShowCard(game_.MiddleCard(), 0);
  // The message is cleared before the sound plays, and the outcome's words come after it.
  showMessageNow({});
  playSound(soundFor(out.sound), 1);
  setMessage(wordsFor(out));
  lblScore->setText(app::GroupedNumber(game_.Score()));
  describeTable();
  if (out.end != AceyDeucey::End::None) {
    // end_ is recorded first because onEndGame reads it to pick its words.
    end_ = out.end;
    EndGame();
    return;
  }
  // The bet stays for the next hand, within what can now be bet.
  hsbBet->setMaximum(game_.BetLimit());
  cmdDeal->show();
  // Deal takes the focus so Space or Enter deals the next hand.
  cmdDeal->setFocus();
}

void frmAcey::onEndGame() {
  // Stopping the model also covers a game ended mid-hand, after which the model's SettleBet turns
  // nothing.
  game_.Stop();
  lblCards->setText(QStringLiteral("0"));
  hsbBet->hide();
  cmdDeal->hide();
  cmdReset->show();
  // RecordHigh writes the settings' high score only when this score beats it.
  const bool high = game_.RecordHigh(Settings.AceyHigh);
  if (high) {
    playSound(QStringLiteral("tada.wav"), 1);
    lblHigh->setText(app::GroupedNumber(Settings.AceyHigh));
  }
  switch (end_) {
    case AceyDeucey::End::OutOfPoints:
      // No points is never a high score.
      setMessage(tr("You're Out of Points!\r\nGame Over", "lblMessage"));
      break;
    case AceyDeucey::End::OutOfCards:
      setMessage(
          high ? tr("You're Out of Cards!\r\nGame Over\r\nNew High Score - Good Job!", "lblMessage")
               : tr("You're Out of Cards!\r\nGame Over", "lblMessage"));
      break;
    // No end recorded: the game stopped with points and cards still left.
    case AceyDeucey::End::None:
      setMessage(high ? tr("\r\nGame Over\r\nNew High Score - Good Job!", "lblMessage")
                      : tr("\r\nGame Over", "lblMessage"));
      break;
  }
  describeTable();
  // The focus goes to New Game, as changeEvent also does when the window is activated between
  // games.
  cmdNew->setFocus();
}

std::vector<app::BoardCell> frmAcey::boardCells() const {
  const CardFace* middle = shpBack[0];
  // Before the first deal there is no card to name, so the board has no cells.
  if (middle->isHidden()) return {};
  return {{.placeTw = kMiddleTw,
           .name = tr("Middle card, %1")
                       .arg(middle->faceUp()
                                ? CardFace::cardName(middle->rank(), middle->suit()).toLower()
                                : tr("face down"))}};
}

void frmAcey::activateCell(int /*index*/, bool /*other*/) {
  // A keyboard choice presses the card's centre, so it meets the same checks as a mouse press.
  MouseDownTw(kMiddleTw.center().x(), kMiddleTw.center().y());
}

void frmAcey::describeTable() {
  auto cardText = [](const CardFace* card) {
    if (card->isHidden()) return tr("no card");
    return card->faceUp() ? CardFace::cardName(card->rank(), card->suit()) : tr("face down");
  };
  // The score is taken from lblScore's text, so it reads just as the label shows it.
  setAccessibleDescription(
      tr("Left card: %1; middle card: %2; right card: %3; score %4")
          .arg(cardText(shpBack[1]), cardText(shpBack[0]), cardText(shpBack[2]), lblScore->text()));
}

}  // namespace games
