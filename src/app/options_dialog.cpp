// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options_dialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "ui/fonts.h"
#include "ui/platform.h"
#include "ui/twips.h"

namespace app {

using ui::rectTw;

namespace {

// An option button that answers a click anywhere on it, not only on its circle and words.
class OptionButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, QRect placeTw) {
  auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  box->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  return box;
}

QRadioButton* option(QGroupBox* box, QButtonGroup* group, int id, const QString& name,
                     const char* caption, QRect placeTw) {
  auto* button = new OptionButton(QString::fromUtf8(caption), box);
  button->setObjectName(name);
  button->setFont(ui::font(QStringLiteral("MS Sans Serif"), 9.75));
  button->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  group->addButton(button, id);
  return button;
}

}  // namespace

OptionsDialog::OptionsDialog(QWidget* parent, const char* name, const char* caption, QSize sizeTw,
                             bool closeButton, int helpContext)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          (closeButton ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                       : Qt::WindowFlags())) {
  setObjectName(QString::fromUtf8(name));
  setWindowTitle(QString::fromUtf8(caption));
  setWindowModality(Qt::WindowModal);
  setFixedSize(ui::sizeTw(sizeTw.width(), sizeTw.height()));
  ui::addHelpKey(this, helpContext);
  ui::centreOnScreen(this);
}

void OptionsDialog::addOkButton(QRect placeTw) {
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
  cmdOK->setGeometry(rectTw(placeTw.x(), placeTw.y(), placeTw.width(), placeTw.height()));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::hide);
}

void OptionsDialog::reject() {
  // Escape keeps the choices, as OK does.
  hide();
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
  // Closed by its title bar: the same as OK, and the dialog is made afresh next time.
  event->accept();
  hide();
  deleteLater();
}

TwoSidedOptions::TwoSidedOptions(const TwoSidedOptionsFields& layout, QWidget* parent)
    : OptionsDialog(parent, layout.name, layout.caption,
                    layout.players != nullptr ? QSize(4485, 2700) : QSize(4485, 2100),
                    layout.closeButton, layout.helpContext),
      layout_(layout) {
  const bool withPlayers = layout.players != nullptr;

  players_ = new QButtonGroup(this);
  firsts_ = new QButtonGroup(this);
  diffs_ = new QButtonGroup(this);

  if (withPlayers) {
    Frame2 = frame(this, "Frame2", "Number of Players", {120, 120, 2175, 1095});
    optPlayer[0] = option(Frame2, players_, 0, "optPlayer0", "One Player", {240, 240, 1455, 375});
    optPlayer[1] = option(Frame2, players_, 1, "optPlayer1", "Two Players", {240, 600, 1455, 375});
  }
  Frame3 = frame(this, "Frame3", "Who Goes First?",
                 withPlayers ? QRect(120, 1440, 2175, 1095) : QRect(2160, 120, 2175, 1095));
  optFirst[0] = option(Frame3, firsts_, 0, "optFirst0", "You ", {240, 240, 1695, 375});
  optFirst[1] = option(Frame3, firsts_, 1, "optFirst1", "Computer", {240, 600, 1335, 375});
  Frame1 = frame(this, "Frame1", "Difficulty",
                 withPlayers ? QRect(2400, 120, 1935, 1815) : QRect(120, 120, 1935, 1815));
  const char* levels[] = {"Easiest", "Simple", "Hard", "Difficult"};
  for (int i = 0; i < 4; ++i) {
    optDiff[std::size_t(i)] = option(Frame1, diffs_, i, QStringLiteral("optDiff%1").arg(i),
                                     levels[i], {240, 240 + 360 * i, i == 1 ? 1212 : 1092, 372});
  }

  addOkButton(withPlayers ? QRect(2880, 2040, 972, 492) : QRect(2760, 1440, 972, 492));

  connect(players_, &QButtonGroup::idClicked, this, [this](int i) {
    Settings.*layout_.players = std::int16_t(i + 1);
    EnableOnePlayerOptions(i == 0);
  });
  connect(diffs_, &QButtonGroup::idClicked, this,
          [this](int i) { Settings.*layout_.diff = std::int16_t(i + 1); });
  connect(firsts_, &QButtonGroup::idClicked, this,
          [this](int i) { Settings.*layout_.first = std::int16_t(i); });

  // Load: showing the choices in Settings.
  selectFromSettings();
  if (withPlayers && Settings.*layout_.players == 2) EnableOnePlayerOptions(false);
}

void TwoSidedOptions::selectFromSettings() {
  auto select = [](QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) button->setChecked(true);
  };
  if (layout_.players != nullptr) select(players_, Settings.*layout_.players - 1);
  select(diffs_, Settings.*layout_.diff - 1);
  select(firsts_, Settings.*layout_.first);
}

void TwoSidedOptions::clear(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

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

optFour::optFour(QWidget* parent)
    : TwoSidedOptions({"optFour", "Drop Four Options", &SettingsRecord::FourPlayers,
                       &SettingsRecord::FourDiff, &SettingsRecord::FourFirst, false, 7},
                      parent) {}
optFive::optFive(QWidget* parent)
    : TwoSidedOptions({"optFive", "Row of Five Options", &SettingsRecord::FivePlayers,
                       &SettingsRecord::FiveDiff, &SettingsRecord::FiveFirst, true, 8},
                      parent) {}
optRev::optRev(QWidget* parent)
    : TwoSidedOptions({"optRev", "Reverse Options", &SettingsRecord::RevPlayers,
                       &SettingsRecord::RevDiff, &SettingsRecord::RevFirst, true, 9},
                      parent) {}
optWall::optWall(QWidget* parent)
    : TwoSidedOptions({"optWall", "Build a Wall Options", &SettingsRecord::WallPlayers,
                       &SettingsRecord::WallDiff, &SettingsRecord::WallFirst, true, 4},
                      parent) {}
optBeans::optBeans(QWidget* parent)
    : TwoSidedOptions({"optBeans", "Jelly Beans Options", &SettingsRecord::BeansPlayers,
                       &SettingsRecord::BeansDiff, &SettingsRecord::BeansFirst, true, 5},
                      parent) {}
optAwari::optAwari(QWidget* parent)
    : TwoSidedOptions({"optAwari", "Awari Options", &SettingsRecord::AwariPlayers,
                       &SettingsRecord::AwariDiff, &SettingsRecord::AwariFirst, true, 6},
                      parent) {}
optCheck::optCheck(QWidget* parent)
    : TwoSidedOptions({"optCheck", "Checkers Options", nullptr, &SettingsRecord::CheckDiff,
                       &SettingsRecord::CheckFirst, true, 10},
                      parent) {}

}  // namespace app
