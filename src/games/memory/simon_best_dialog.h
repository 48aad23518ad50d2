// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace ui {
class Label;
}

namespace games {

// Asks the holder of a new Simon Says best for their name. Enter or OK takes the name, in
// upper case, as the holder of the best of the run for `boxes` boxes; there is no way out
// without it.
class frmBest : public QDialog {
  Q_OBJECT
 public:
  explicit frmBest(int boxes, QWidget* parent = nullptr);

  ui::Label* Label1 = nullptr;
  QLineEdit* txtName = nullptr;
  QPushButton* cmdOK = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void takeName();

  int boxes_;
  bool named_ = false;
};

}  // namespace games
