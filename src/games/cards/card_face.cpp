// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/cards/card_face.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "ui/controls/svg_picture.h"
#include "ui/twips.h"

namespace games {

namespace {

QRect pixels(const QRect& tw) {
  return ui::rectTw(tw.x(), tw.y(), tw.width(), tw.height());
}

// The letters the court cards and the ace are written with: a card's rank stays the English
// letter it was dealt with, and the face shows the letter of the language in use.
struct RankLetter {
  const char* rank;
  const char* shown;
};
constexpr RankLetter kRankLetters[] = {
    //: The letter written on an ace
    {"A", QT_TRANSLATE_NOOP("games::CardFace", "A")},
    //: The letter written on a jack
    {"J", QT_TRANSLATE_NOOP("games::CardFace", "J")},
    //: The letter written on a queen
    {"Q", QT_TRANSLATE_NOOP("games::CardFace", "Q")},
    //: The letter written on a king
    {"K", QT_TRANSLATE_NOOP("games::CardFace", "K")},
};

QString rankOnFace(const QString& rank) {
  for (const RankLetter& letter : kRankLetters) {
    if (rank == QLatin1String(letter.rank))
      return QCoreApplication::translate("games::CardFace", letter.shown);
  }
  return rank;
}

}  // namespace

CardFace::CardFace(QWidget* parent, const QString& name, const QRect& placeTw,
                   const CardFaceLook& look)
    : QWidget(parent), look_(look) {
  setObjectName(name);
  setGeometry(pixels(placeTw));
  setAccessibleName(tr("Card"));
}

QString CardFace::suitPicture(Suit suit) {
  static const char* const kPictures[] = {":/pictures/suit_spade.svg",
                                          ":/pictures/suit_diamond.svg", ":/pictures/suit_club.svg",
                                          ":/pictures/suit_heart.svg"};
  return QString::fromUtf8(kPictures[int(suit)]);
}

QString CardFace::cardName(const QString& rank, Suit suit) {
  static const char* const kSuits[] = {QT_TRANSLATE_NOOP("games::CardFace", "Spades"),
                                       QT_TRANSLATE_NOOP("games::CardFace", "Diamonds"),
                                       QT_TRANSLATE_NOOP("games::CardFace", "Clubs"),
                                       QT_TRANSLATE_NOOP("games::CardFace", "Hearts")};
  QString word = rank;
  if (rank == QLatin1String("A")) word = tr("Ace");
  if (rank == QLatin1String("J")) word = tr("Jack");
  if (rank == QLatin1String("Q")) word = tr("Queen");
  if (rank == QLatin1String("K")) word = tr("King");
  //: A card for screen readers: its rank (%1) and its suit (%2), "Queen of Hearts"
  return tr("%1 of %2").arg(word, tr(kSuits[int(suit)]));
}

void CardFace::showFace(const QString& rank, Suit suit) {
  faceUp_ = true;
  rank_ = rank;
  suit_ = suit;
  setAccessibleDescription(cardName(rank, suit));
  update();
}

void CardFace::showBack(const QColor& back) {
  faceUp_ = false;
  back_ = back;
  setAccessibleDescription(tr("Face down"));
  update();
}

void CardFace::setLook(const CardFaceLook& look) {
  look_ = look;
  update();
}

void CardFace::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double half = look_.borderWidth / 2.0;
  const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
  const double radius = std::min(edge.width(), edge.height()) / 8;
  p.setPen(QPen(Qt::black, look_.borderWidth));
  p.setBrush(faceUp_ ? QColor(Qt::white) : back_);
  p.drawRoundedRect(edge, radius, radius);
  if (!faceUp_) return;

  // The suit keeps its own proportions in whatever box it is given.
  const QRect box = pixels(look_.suitTw);
  const int side = std::min(box.width(), box.height());
  const QRect square(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side,
                     side);
  p.drawPixmap(square.topLeft(),
               ui::svgPixmap(suitPicture(suit_), square.size(), devicePixelRatioF()));

  p.setFont(look_.rankFont);
  p.setPen(Qt::black);
  p.drawText(pixels(look_.rankTw), Qt::AlignHCenter | Qt::AlignTop, rankOnFace(rank_));
}

}  // namespace games
