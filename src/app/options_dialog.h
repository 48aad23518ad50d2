// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <span>

#include "app/settings.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace ui {
class Label;
class SpinButton;
}  // namespace ui

namespace app {

// The options of a two-sided game, declared next to its window: the dialog's name and
// caption and the three fields of Settings it writes.
struct TwoSidedFields {
  const char* name;
  const char* caption;
  std::int16_t SettingsRecord::*players;  // null: always against the computer, no players frame
  std::int16_t SettingsRecord::*diff;
  std::int16_t SettingsRecord::*first;
  bool closeButton = true;
};

// What every options dialog of a game does: a fixed size, centred on the screen, shown
// modally over its game window, F1 for the game's help topic; OK and Escape hide it and keep
// it; closing it by the title bar does the same, and the window then makes it afresh.
class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  QPushButton* cmdOK = nullptr;

 protected:
  OptionsDialog(QWidget* parent, const char* name, const QString& caption, QSize sizeTw,
                bool closeButton, int helpContext);
  // The default button "&OK" at its place (twips), which hides the dialog.
  void addOkButton(QRect placeTw);

  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

// Option buttons 0.. standing for the values first, first + 1, .. of a field of Settings: the
// button of the field's value is selected now, and a click writes the field at once.
QButtonGroup* bindOptions(QObject* owner, std::span<QRadioButton* const> buttons,
                          std::int16_t SettingsRecord::*field, int first = 0);
// A spin button stepping a field of Settings by `step` within lo..hi; `shown` shows the value,
// now and after every step. A step never passes an end, whatever value the field starts from.
void bindSpin(ui::SpinButton* spin, ui::Label* shown, std::int16_t SettingsRecord::*field, int lo,
              int hi, int step = 1);

// Number of players, who goes first and difficulty. Every click writes its field of
// Settings at once; OK hides the dialog and keeps it; closing it by the title bar does the
// same, and the window then makes it afresh.
class TwoSidedOptions : public OptionsDialog {
  Q_OBJECT
 public:
  TwoSidedOptions(const TwoSidedFields& fields, int helpContext, QWidget* parent);

  // With one player the difficulty and first-player choices are enabled and selected again
  // from Settings; with two they are greyed out with nothing selected.
  void EnableOnePlayerOptions(bool on);

  QGroupBox* Frame1 = nullptr;  // Difficulty
  QGroupBox* Frame2 = nullptr;  // Number of Players
  QGroupBox* Frame3 = nullptr;  // Who Goes First?
  std::array<QRadioButton*, 2> optPlayer{};
  std::array<QRadioButton*, 2> optFirst{};
  std::array<QRadioButton*, 4> optDiff{};

 private:
  void selectFromSettings();

  TwoSidedFields fields_;
  QButtonGroup* players_ = nullptr;
  QButtonGroup* firsts_ = nullptr;
  QButtonGroup* diffs_ = nullptr;
};

}  // namespace app
