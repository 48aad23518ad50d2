// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "app/settings.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace app {

// The fields and look of one member of the two-sided games' options dialog family.
struct TwoSidedOptionsFields {
  const char* name;
  const char* caption;
  std::int16_t SettingsRecord::*players;  // null: no players frame
  std::int16_t SettingsRecord::*diff;
  std::int16_t SettingsRecord::*first;
  bool closeButton;
  int helpContext;
};

// What every options dialog of a game does: a fixed size, centred on the screen, shown
// modally over its game window, F1 for the game's help topic; OK and Escape hide it and keep
// it; closing it by the title bar does the same, and the window then makes it afresh.
class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  QPushButton* cmdOK = nullptr;

 protected:
  OptionsDialog(QWidget* parent, const char* name, const char* caption, QSize sizeTw,
                bool closeButton, int helpContext);
  // The default button "&OK" at its place (twips), which hides the dialog.
  void addOkButton(QRect placeTw);

  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

// Number of players, who goes first and difficulty. Every click writes its field of
// Settings at once; OK hides the dialog and keeps it; closing it by the title bar does the
// same, and the window then makes it afresh.
class TwoSidedOptions : public OptionsDialog {
  Q_OBJECT
 public:
  TwoSidedOptions(const TwoSidedOptionsFields& layout, QWidget* parent);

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
  static void clear(QButtonGroup* group);

  TwoSidedOptionsFields layout_;
  QButtonGroup* players_ = nullptr;
  QButtonGroup* firsts_ = nullptr;
  QButtonGroup* diffs_ = nullptr;
};

class optFour : public TwoSidedOptions {
  Q_OBJECT
 public:
  explicit optFour(QWidget* parent = nullptr);
};
class optFive : public TwoSidedOptions {
  Q_OBJECT
 public:
  explicit optFive(QWidget* parent = nullptr);
};
class optRev : public TwoSidedOptions {
  Q_OBJECT
 public:
  explicit optRev(QWidget* parent = nullptr);
};
class optWall : public TwoSidedOptions {
  Q_OBJECT
 public:
  explicit optWall(QWidget* parent = nullptr);
};
class optBeans : public TwoSidedOptions {
  Q_OBJECT
 public:
  explicit optBeans(QWidget* parent = nullptr);
};
class optAwari : public TwoSidedOptions {
  Q_OBJECT
 public:
  explicit optAwari(QWidget* parent = nullptr);
};
class optCheck : public TwoSidedOptions {
  Q_OBJECT
 public:
  explicit optCheck(QWidget* parent = nullptr);
};

}  // namespace app
