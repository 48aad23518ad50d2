// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QString>

namespace ui {

// A raised push button with a bevelled face, a caption whose '&' marks the access key, and
// an optional picture drawn above the caption (or alone, centred, when there is none).
class Button3D : public QAbstractButton {
  Q_OBJECT
 public:
  explicit Button3D(const QString& caption = {}, QWidget* parent = nullptr);

  void setPicture(const QString& resource, QSize size);
  void setFaceColor(const QColor& color);
  // Whether `caption` would show whole on the face, wrapped as it is drawn.
  bool captionFits(const QString& caption) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Where the caption goes on the face, and where the picture does (when there is one).
  struct FaceLayout {
    QRect text;
    QPoint pictureAt;
  };
  FaceLayout faceLayout(bool down, const QString& caption) const;
  static constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap;

  QString picture_;
  QSize pictureSize_;
  QColor face_;
};

}  // namespace ui
