// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "app/app_path.h"
#include "app/helpers.h"
#include "app/language.h"
#include "app/preferences.h"
#include "app/settings.h"
#include "ui/controls/button3d.h"
#include "ui/controls/svg_picture.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/platform.h"
#include "ui/twips.h"

namespace app {

using ui::rectTw;

frmMenu::frmMenu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("frmMenu");
  setFixedSize(ui::sizeTw(9330, 3930));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ui::vbColor(0x00FFFFC0));
  setPalette(pal);
  setAutoFillBackground(true);

  Image1 = new ui::SvgPicture(QStringLiteral(":/pictures/menu_picture.svg"), this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(rectTw(120, 120, 2700, 3000));

  const QFont gameFont = ui::font(QStringLiteral("Comic Sans MS"), 12);
  const std::span<const GameEntry* const> games = Games();
  for (int i = 0; i < int(games.size()); ++i) {
    const GameEntry& game = *games[std::size_t(i)];
    auto* button = new ui::Button3D(QString(), this);
    button->setObjectName(QStringLiteral("cmdChoice%1").arg(i));
    button->setFont(gameFont);
    button->setGeometry(rectTw(game.left, game.top, kGameButtonWidthTw, kGameButtonHeightTw));
    connect(button, &QAbstractButton::clicked, this, [this, i] { OpenGame(i); });
    cmdChoice.push_back(button);
  }

  cmdHelp = new ui::Button3D(QString(), this);
  cmdHelp->setObjectName("cmdHelp");
  cmdHelp->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25));
  cmdHelp->setGeometry(rectTw(720, 3240, 615, 615));
  cmdHelp->setPicture(QStringLiteral(":/pictures/help_button.svg"), {20, 20});
  connect(cmdHelp, &QAbstractButton::clicked, this, [this] { ui::platform().showHelp(this, 0); });

  cmdExit = new ui::Button3D(QString(), this);
  cmdExit->setObjectName("cmdExit");
  cmdExit->setGeometry(rectTw(1560, 3240, 630, 615));
  cmdExit->setPicture(QStringLiteral(":/pictures/stop_sign.svg"), {33, 33});
  connect(cmdExit, &QAbstractButton::clicked, this, &frmMenu::ExitProgram);

  // Tab goes through the games as their buttons read, column by column, then Help and Exit;
  // the first game has the focus at start.
  QWidget* previous = nullptr;
  for (int i : GameReadingOrder()) {
    if (previous) setTabOrder(previous, cmdChoice[std::size_t(i)]);
    previous = cmdChoice[std::size_t(i)];
  }
  if (previous) {
    setTabOrder(previous, cmdHelp);
    setTabOrder(cmdHelp, cmdExit);
  }

  ui::addHelpKey(this, 0);
  buildPreferencesMenu();
  retranslate();
}

void frmMenu::retranslate() {
  setWindowTitle(tr("Trovalo, Version 5.0"));
  const std::span<const GameEntry* const> games = Games();
  for (std::size_t i = 0; i < games.size() && i < cmdChoice.size(); ++i)
    cmdChoice[i]->setText(GameCaption(*games[i]));
  cmdHelp->setText(tr("&Help", "cmdHelp"));
  cmdExit->setAccessibleName(tr("Exit"));
  cmdExit->setToolTip(tr("Exit"));
  actSound->setText(tr("Sound"));
  actShapes->setText(tr("Shapes as well as colours"));
  mnuLanguage->setTitle(tr("Language"));
  mnuLanguage->actions().constFirst()->setText(tr("System"));
}

void frmMenu::chooseLanguage(const QString& code) {
  Preferences.Language = code;
  SavePreferences();
  UseLanguage(code);
  ui::platform().setHelpFile(LanguageFile(QStringLiteral("trova.hlp")));
  retranslate();
}

void frmMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void frmMenu::buildPreferencesMenu() {
  mnuPreferences = new QMenu(this);
  mnuPreferences->setObjectName("mnuPreferences");
  actSound = addSoundKey(this);
  mnuPreferences->addAction(actSound);
  actShapes = mnuPreferences->addAction(QString());
  actShapes->setObjectName("actShapes");
  actShapes->setCheckable(true);
  connect(actShapes, &QAction::triggered, this, [](bool on) {
    Preferences.Shapes = on;
    SavePreferences();
  });
  mnuLanguage = mnuPreferences->addMenu(QString());
  mnuLanguage->setObjectName("mnuLanguage");
  auto* languages = new QActionGroup(mnuLanguage);
  auto addLanguage = [&](const QString& code, const QString& name) {
    QAction* action = mnuLanguage->addAction(name);
    action->setObjectName(QStringLiteral("actLanguage_") + (code.isEmpty() ? "System" : code));
    action->setData(code);
    action->setCheckable(true);
    languages->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
  };
  addLanguage(QString(), QString());
  mnuLanguage->addSeparator();
  for (const LanguageChoice& language : Languages())
    addLanguage(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
  // The sound may have been turned over by its key in a game window meanwhile.
  connect(mnuPreferences, &QMenu::aboutToShow, this, [this] {
    actSound->setChecked(Preferences.Sound);
    actShapes->setChecked(Preferences.Shapes);
    for (QAction* action : mnuLanguage->actions())
      if (action->isCheckable())
        action->setChecked(action->data().toString() == Preferences.Language);
  });
}

void frmMenu::showPreferencesMenu(const QPoint& globalPos) {
  if (!mnuPreferences->isVisible()) mnuPreferences->popup(globalPos);
}

void frmMenu::Load(const QString& programFolder) {
  SetAppPath(programFolder);
  QDir::setCurrent(AppPath());
  ui::centreOnScreen(this);
  LoadSettings();
  LoadPreferences();
  UseLanguage(Preferences.Language);
  ui::platform().setHelpFile(LanguageFile(QStringLiteral("trova.hlp")));
  if (CurrentLanguage() != QLatin1String("en")) retranslate();
  show();
}

void frmMenu::OpenGame(int index) {
  const std::span<const GameEntry* const> games = Games();
  if (index < 0 || index >= int(games.size()) || game_) return;
  hide();
  game_ = games[std::size_t(index)]->open(*this);
  if (game_) game_->show();
}

void frmMenu::ReturnFromGame() {
  game_ = nullptr;
  // On Wayland the compositor may end the program's connection without warning (weston does
  // when a title-bar button the window does not offer is pressed), and the toolkit then ends
  // the program on the spot, with no exit steps: what the game changed is written now.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) SaveSettings();
  show();
  raise();
  activateWindow();
}

void frmMenu::ExitProgram() {
  if (exiting_) return;
  exiting_ = true;
  hide();
  SaveSettings();
  // Ends at once: any window still open goes without its own closing steps.
  QCoreApplication::exit(0);
}

void frmMenu::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // Once the menu is on the screen, and before anyone can have chosen a game, the first-time
  // costs of drawing a game window are paid out of sight. A single shot: no timer is left.
  if (!warmUpAsked_) {
    warmUpAsked_ = true;
    QTimer::singleShot(0, this, [] { ui::platform().warmUp(); });
  }
}

void frmMenu::contextMenuEvent(QContextMenuEvent* event) {
  showPreferencesMenu(event->globalPos());
}

void frmMenu::keyPressEvent(QKeyEvent* event) {
  // Not every platform turns these keys into a context menu of its own accord.
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (event->key() != Qt::Key_Menu && !shiftF10) {
    QWidget::keyPressEvent(event);
    return;
  }
  const QWidget* focus = focusWidget() != nullptr ? focusWidget() : this;
  showPreferencesMenu(focus->mapToGlobal(focus->rect().center()));
}

void frmMenu::closeEvent(QCloseEvent* event) {
  ExitProgram();
  event->accept();
}

}  // namespace app
