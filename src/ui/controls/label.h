// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace ui {

// A classic label: its own back and fore colours, an optional single border, and text whose
// lines are joined by carriage returns (or line feeds), each line aligned on its own.
// text() gives back exactly what was set.
class Label : public QWidget {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const { return text_; }

  void setColors(const QColor& back, const QColor& fore);
  void setBackColor(const QColor& back);
  void setForeColor(const QColor& fore);
  // A transparent label shows what lies behind it.
  void setTransparent(bool transparent);
  void setBorder(bool border);
  void setAlignment(Qt::Alignment alignment);
  void setWordWrap(bool wrap);
  // Whether `text` would show whole, each line wrapped as it is drawn.
  bool textFits(const QString& text) const;
  // The label whose words say what this one's value is ("Cards Left:" beside "49"): screen
  // readers read the two as one, and the caption no more on its own.
  void setCaption(Label* caption);
  const Label* caption() const { return caption_; }
  // The same for a value whose caption is not words on the window but a picture (a red disc
  // beside "2"): screen readers read "Red: 2".
  void setCaption(const QString& words);
  // What screen readers read before the value: the caption label's text or the words given.
  QString captionText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where each line of `text` goes, from the top of the text area down.
  struct LinePlace {
    QString line;
    QRect place;
    int widthNeeded;
  };
  QRect textArea() const;
  int textFlags() const;
  std::vector<LinePlace> layLines(const QString& text) const;

  QString text_;
  QPointer<Label> caption_;
  QString captionWords_;
  QColor back_ = Qt::white;
  QColor fore_ = Qt::black;
  bool transparent_ = false;
  bool border_ = false;
  bool wordWrap_ = true;
  Qt::Alignment alignment_ = Qt::AlignLeft;
};

// A frame without caption in its own back colour, as the game windows group their buttons.
class Panel : public QWidget {
  Q_OBJECT
 public:
  explicit Panel(QWidget* parent = nullptr);
  void setBackColor(const QColor& back);
  QColor backColor() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor back_ = Qt::lightGray;
};

}  // namespace ui
