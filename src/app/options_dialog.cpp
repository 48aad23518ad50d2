// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_dialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/controls/label.h"
#include "ui/controls/spin_button.h"
#include "ui/controls/static_controls.h"
#include "ui/fonts.h"
#include "ui/platform.h"
#include "ui/twips.h"

namespace app {

using ui::rectTw;

// The window flags add the system menu and close button only when closeButton is set, so without
// them the title bar shows no way to close the dialog.
OptionsDialog::OptionsDialog(QWidget* parent, const char* name, const QString& caption,
                             QSize sizeTw, bool closeButton, int helpContext)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          (closeButton ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                       : Qt::WindowFlags())) {
  setObjectName(QString::fromUtf8(name));
  setWindowTitle(caption);
  setWindowModality(Qt::WindowModal);
  // The size is given in twips, like every place passed to this class, and is fixed so the
  // laid-out controls never move.
  setFixedSize(ui::sizeTw(sizeTw.width(), sizeTw.height()));
  ui::addHelpKey(this, helpContext);
  // Centring comes after setFixedSize, so the size being centred is the final one.
  ui::centreOnScreen(this);
}

void OptionsDialog::addOkButton(QRect placeTw) {
  cmdOK = new QPushButton(tr("&OK", "cmdOK"), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  cmdOK->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  // As the default button it is pressed by Enter.
  cmdOK->setDefault(true);
  // A click only hides the dialog: each option has already written its field of Settings, so there
  // is nothing to accept, and the dialog object stays for the next showing.
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::hide);
}

void OptionsDialog::reject() {
  // Escape keeps the choices, as OK does.
  hide();
}

// Unlike OK and Escape, this also schedules the dialog's deletion, so any pointer to it kept
// elsewhere must not be used once the event loop has run.
void OptionsDialog::closeEvent(QCloseEvent* event) {
  // Closed by its title bar: the same as OK, and the dialog is made afresh next time.
  event->accept();
  hide();
  deleteLater();
}

// Button i gets id i and stands for the value i + first. For example, with first 1 and a field
// holding 3, id 2 (the third button) is checked. A value with no button checks nothing.
QButtonGroup* bindOptions(QObject* owner, std::span<QRadioButton* const> buttons,
                          std::int16_t SettingsRecord::*field, int first) {
  auto* group = new QButtonGroup(owner);
  for (std::size_t i = 0; i < buttons.size(); ++i) group->addButton(buttons[i], int(i));
  if (QAbstractButton* button = group->button(Settings.*field - first)) button->setChecked(true);
  QObject::connect(group, &QButtonGroup::idClicked, owner,
                   [field, first](int id) { Settings.*field = std::int16_t(id + first); });
  return group;
}

// For example, with lo 2, hi 9 and step 3: from 8, up gives min(11, 9) = 9. From 10, which is
// above hi, up does nothing and down gives max(7, 2) = 7.
void bindSpin(ui::SpinButton* spin, ui::Label* shown, std::int16_t SettingsRecord::*field, int lo,
              int hi, int step) {
  auto show = [shown, field] {
    shown->setText(QString::number(Settings.*field));
    // repaint draws at once rather than waiting for the event loop.
    shown->repaint();
  };
  QObject::connect(spin, &ui::SpinButton::SpinUp, shown, [field, hi, step, show] {
    if (Settings.*field < hi) Settings.*field = std::int16_t(std::min(Settings.*field + step, hi));
    show();
  });
  QObject::connect(spin, &ui::SpinButton::SpinDown, shown, [field, lo, step, show] {
    if (Settings.*field > lo) Settings.*field = std::int16_t(std::max(Settings.*field - step, lo));
    show();
  });
  show();
}

namespace {

// An exclusive group does not let its checked button be unchecked, so exclusivity is dropped while
// all buttons are cleared.
void clear(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

TwoSidedOptions::TwoSidedOptions(const TwoSidedFields& fields, int helpContext, QWidget* parent)
    : OptionsDialog(parent, fields.name,
                    QCoreApplication::translate("app::OptionsDialog", fields.caption),
                    fields.players != nullptr ? QSize(4485, 2700) : QSize(4485, 2100),
                    fields.closeButton, helpContext),
      fields_(fields) {
  const bool withPlayers = fields.players != nullptr;

  if (withPlayers) {
    Frame2 = ui::optionFrame(this, "Frame2", tr("Number of Players", "Frame2"),
                             {120, 120, 2175, 1095}, {}, "optPlayer",
                             {{tr("One Player", "optPlayer"), {240, 240}, {1455, 375}},
                              {tr("Two Players", "optPlayer"), {240, 600}, {1455, 375}}},
                             optPlayer);
  }
  Frame3 = ui::optionFrame(
      this, "Frame3", tr("Who Goes First?", "Frame3"),
      withPlayers ? QRect(120, 1440, 2175, 1095) : QRect(2160, 120, 2175, 1095), {}, "optFirst",
      {{tr("You ", "optFirst"), {240, 240}, {1695, 375}},
       {tr("Computer", "optFirst"), {240, 600}, {1335, 375}}},
      optFirst);
  Frame1 = ui::optionFrame(this, "Frame1", tr("Difficulty", "Frame1"),
                           withPlayers ? QRect(2400, 120, 1935, 1815) : QRect(120, 120, 1935, 1815),
                           {}, "optDiff",
                           {{tr("Easiest", "optDiff"), {240, 240}, {1092, 372}},
                            {tr("Simple", "optDiff"), {240, 600}, {1212, 372}},
                            {tr("Hard", "optDiff"), {240, 960}, {1092, 372}},
                            {tr("Difficult", "optDiff"), {240, 1320}, {1092, 372}}},
                           optDiff);

  // Without the players frame the dialog is 600 twips shorter, so the OK button sits higher.
  addOkButton(withPlayers ? QRect(2880, 2040, 972, 492) : QRect(2760, 1440, 972, 492));

  // Load: showing the choices in Settings.
  diffs_ = bindOptions(this, optDiff, fields.diff, 1);
  firsts_ = bindOptions(this, optFirst, fields.first, 0);
  if (withPlayers) {
    players_ = bindOptions(this, optPlayer, fields.players, 1);
    connect(players_, &QButtonGroup::idClicked, this,
            [this](int i) { EnableOnePlayerOptions(i == 0); });
    // Two players at start: the groups were just selected from Settings and are now greyed out and
    // cleared.
    if (Settings.*fields.players == 2) EnableOnePlayerOptions(false);
  }
}

// The offsets match the first values given to bindOptions: players and difficulty start at 1,
// first player at 0.
void TwoSidedOptions::selectFromSettings() {
  auto select = [](QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) button->setChecked(true);
  };
  if (players_ != nullptr) select(players_, Settings.*fields_.players - 1);
  select(diffs_, Settings.*fields_.diff - 1);
  select(firsts_, Settings.*fields_.first);
}

// Clearing uses setChecked, which does not emit idClicked, so Settings keeps its values and
// selectFromSettings can restore them when one player is chosen again.
void TwoSidedOptions::EnableOnePlayerOptions(bool on) {
  for (QAbstractButton* button : firsts_->buttons()) button->setEnabled(on);
  for (QAbstractButton* button : diffs_->buttons()) button->setEnabled(on);
  if (on) {
    selectFromSettings();
  } else {
    clear(diffs_);
    clear(firsts_);
  }
}

}  // namespace app
