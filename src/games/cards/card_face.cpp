// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/cards/card_face.h"

#include <QPainter>
#include <algorithm>

#include "ui/controls/svg_picture.h"
#include "ui/twips.h"

namespace games {

namespace {

QRect pixels(const QRect& tw) {
  return ui::rectTw(tw.x(), tw.y(), tw.width(), tw.height());
}

}  // namespace

CardFace::CardFace(QWidget* parent, const QString& name, const QRect& placeTw,
                   const CardFaceLook& look)
    : QWidget(parent), look_(look) {
  setObjectName(name);
  setGeometry(pixels(placeTw));
  setAccessibleName(QStringLiteral("Card"));
}

QString CardFace::suitPicture(Suit suit) {
  static const char* const kPictures[] = {":/pictures/suit_spade.svg",
                                          ":/pictures/suit_diamond.svg", ":/pictures/suit_club.svg",
                                          ":/pictures/suit_heart.svg"};
  return QString::fromUtf8(kPictures[int(suit)]);
}

QString CardFace::cardName(const QString& rank, Suit suit) {
  static const char* const kSuits[] = {"Spades", "Diamonds", "Clubs", "Hearts"};
  QString word = rank;
  if (rank == QLatin1String("A")) word = QStringLiteral("Ace");
  if (rank == QLatin1String("J")) word = QStringLiteral("Jack");
  if (rank == QLatin1String("Q")) word = QStringLiteral("Queen");
  if (rank == QLatin1String("K")) word = QStringLiteral("King");
  return QStringLiteral("%1 of %2").arg(word, QString::fromUtf8(kSuits[int(suit)]));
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
  setAccessibleDescription(QStringLiteral("Face down"));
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
  p.drawText(pixels(look_.rankTw), Qt::AlignHCenter | Qt::AlignTop, rank_);
}

}  // namespace games
