// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/puzzles/puzzle_controls.h"

#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>

#include "ui/controls/button3d.h"
#include "ui/controls/label.h"
#include "ui/fonts.h"
#include "ui/twips.h"

namespace games::puzzles {

using ui::rectTw;

namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");

QGroupBox* fourChoices(QWidget* parent, const char* name, const char* caption, QPoint atTw,
                       const FrameLook& look, const char* optionName,
                       const std::array<const char*, 4>& captions,
                       std::array<QRadioButton*, 4>& options) {
  return optionFrame(parent, name, caption, {atTw.x(), atTw.y(), 1575, 1935}, look, optionName,
                     {{captions[0], {240, 360}},
                      {captions[1], {240, 720}},
                      {captions[2], {240, 1080}},
                      {captions[3], {240, 1440}}},
                     options);
}

}  // namespace

Shape::Shape(QWidget* parent, const char* name, const QRect& placeTw, const QColor& fill,
             const QColor& border, int borderWidth)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
  setObjectName(QString::fromUtf8(name));
  setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), border_);
  p.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), fill_);
}

QGroupBox* optionFrame(QWidget* parent, const char* name, const char* caption, const QRect& placeTw,
                       const FrameLook& look, const char* optionName,
                       std::initializer_list<OptionPlace> places,
                       std::span<QRadioButton*> options) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromUtf8(name));
  frame->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  frame->setFont(ui::font(kSansSerif, 9.75, true));
  QPalette pal = frame->palette();
  pal.setColor(QPalette::Window, look.back);
  pal.setColor(QPalette::WindowText, look.caption);
  frame->setPalette(pal);
  frame->setAutoFillBackground(true);

  const QFont optionFont = ui::font(kSansSerif, 9.75);
  std::size_t i = 0;
  for (const OptionPlace& place : places) {
    auto* option = new QRadioButton(QString::fromUtf8(place.caption), frame);
    option->setObjectName(QString::fromUtf8(optionName) + QString::number(i));
    option->setFont(optionFont);
    QPalette text = option->palette();
    text.setColor(QPalette::WindowText, look.text);
    option->setPalette(text);
    option->move(ui::pointTw(place.atTw.x(), place.atTw.y()));
    option->resize(option->sizeHint().width(), ui::px(255));
    options[i++] = option;
  }
  return frame;
}

QGroupBox* sizeFrame(QWidget* parent, QPoint atTw, const FrameLook& look,
                     std::array<QRadioButton*, 4>& options) {
  return fourChoices(parent, "fraSize", "Size", atTw, look, "optSize",
                     {"6 Pieces", "9 Pieces", "12 Pieces", "16 Pieces"}, options);
}

QGroupBox* difficultyFrame(QWidget* parent, QPoint atTw, const FrameLook& look,
                           std::array<QRadioButton*, 4>& options) {
  return fourChoices(parent, "fraDiff", "Difficulty", atTw, look, "optDiff",
                     {"Easiest", "Simple", "Hard", "Difficult"}, options);
}

ui::Button3D* scrambleButton(QWidget* parent, const QRect& placeTw) {
  auto* button = new ui::Button3D(QStringLiteral("&Scramble Puzzle"), parent);
  button->setObjectName("cmdScramble");
  button->setFont(ui::font(kSansSerif, 8.25, true));
  button->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  return button;
}

ui::Label* captionLabel(QWidget* parent, const char* name, const QString& text,
                        const QRect& placeTw, const QColor& back, const QColor& fore,
                        double points) {
  auto* label = new ui::Label(parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  label->setColors(back, fore);
  label->setAlignment(Qt::AlignHCenter);
  label->setFont(ui::font(QStringLiteral("Arial"), points));
  label->setText(text);
  return label;
}

ui::Panel* buttonFrame(QWidget* parent, const QRect& placeTw, const QColor& back) {
  auto* frame = new ui::Panel(parent);
  frame->setObjectName("Frame1");
  frame->setBackColor(back);
  frame->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  frame->lower();  // the buttons belong to the window and stand in front of it
  return frame;
}

}  // namespace games::puzzles
