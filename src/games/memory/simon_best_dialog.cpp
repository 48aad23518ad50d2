// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/memory/simon_best_dialog.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/settings.h"
#include "ui/controls/label.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/twips.h"

namespace games {

frmBest::frmBest(int boxes, QWidget* parent)
    // A border that can be pulled, but no window menu and so no close button.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), boxes_(boxes) {
  setObjectName("frmBest");
  setWindowTitle(tr("Simon Says Best Score"));
  setModal(true);
  const QColor back = ui::vbColor(0x00C0C0FF);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, back);
  setPalette(pal);
  setAutoFillBackground(true);
  // Size and place are given in twips; the dialog sits at a fixed offset from the screen's
  // top-left corner and is not centred on its parent, and stays where it is when no screen is
  // known.
  resize(ui::sizeTw(3765, 2970));
  if (const QScreen* screen = this->screen()) {
    move(screen->geometry().topLeft() + ui::pointTw(3015, 2265));
  }

  const QFont arial = ui::font(QStringLiteral("Arial"), 14.25);
  // %1 is the number of boxes the record was set with, the same number the name is filed under.
  Label1 = ui::fixedLabel(this, "Label1", {120, 120, 3495, 1455},
                          tr("Congratulations!\rYou have a new high score\rfor the "
                             "%1 object game.\rType Your Name",
                             "Label1")
                              .arg(boxes),
                          {.back = back, .font = arial, .alignment = Qt::AlignHCenter});

  txtName = new QLineEdit(this);
  txtName->setObjectName("txtName");
  txtName->setGeometry(ui::rectTw(960, 1800, 1815, 450));
  txtName->setFont(arial);
  txtName->setAccessibleName(tr("Your Name"));

  cmdOK = new QPushButton(tr("&OK", "cmdOK"), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  cmdOK->setGeometry(ui::rectTw(1440, 2400, 855, 495));
  // As the default button, OK is pressed by Enter in the name field, so typing a name and pressing
  // Enter ends the dialog.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmBest::takeName);
  txtName->setFocus();
}

void frmBest::takeName() {
  // The name is filed by box count, upper-cased, and `named_` is set before accept() so that
  // closeEvent lets the window close.
  app::Settings.SimonSessionName[std::size_t(boxes_)] = txtName->text().toUpper();
  named_ = true;
  accept();
}

// Left empty, this means only takeName's accept() can end exec().
void frmBest::reject() {
  // Escape does not leave without a name.
}

// Closing by the system or the keyboard is refused until a name has been taken.
void frmBest::closeEvent(QCloseEvent* event) {
  if (named_) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace games
