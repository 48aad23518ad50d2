// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace games {

// The four suits as the card face draws them; each game maps its own numbering onto these.
enum class Suit { Spades, Diamonds, Clubs, Hearts };

// Where a card face puts its parts; all measures in twips, relative to the card's top-left.
struct CardFaceLook {
  int borderWidth = 1;  // pixels
  QRect rankTw;         // the rank, centred across this box at its top
  QFont rankFont;
  QRect suitTw;  // the suit picture, as large as fits in this box, centred
};

// A playing card: face up, a white rounded card with a black border, the suit picture and the
// rank in large type; or face down, a plain rounded back in one colour. Mouse presses pass to
// the window beneath, which decides what a press on a card means.
class CardFace : public QWidget {
  Q_OBJECT
 public:
  CardFace(QWidget* parent, const QString& name, const QRect& placeTw, const CardFaceLook& look);

  // Face up: `rank` as an English card is written ("A", "10", "K"); the face shows the letters
  // of the language in use.
  void showFace(const QString& rank, Suit suit);
  void showBack(const QColor& back);
  void setLook(const CardFaceLook& look);

  bool faceUp() const { return faceUp_; }
  QString rank() const { return rank_; }
  Suit suit() const { return suit_; }
  QColor backColor() const { return back_; }

  static QString suitPicture(Suit suit);
  // "Queen of Hearts", for screen readers.
  static QString cardName(const QString& rank, Suit suit);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CardFaceLook look_;
  bool faceUp_ = false;
  QString rank_;
  Suit suit_ = Suit::Spades;
  QColor back_ = Qt::white;
};

}  // namespace games
