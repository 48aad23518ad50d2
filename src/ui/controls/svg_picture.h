// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ui {

// Renders an SVG picture at `size` logical pixels, sharp on the screen's pixel density.
// Pictures are cached per resource, size and density; small ones for the whole run.
QPixmap svgPixmap(const QString& resource, QSize size, qreal devicePixelRatio);

// The program's icon, drawn at build time at the sizes desktops ask for.
QIcon appIcon();

// A picture stretched over the whole control, as an image control does.
class SvgPicture : public QWidget {
  Q_OBJECT
 public:
  explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);
  void setResource(const QString& resource);
  QString resource() const { return resource_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString resource_;
};

}  // namespace ui
