// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/takeaway/jelly_beans_window.h"

#include <QCoreApplication>
#include <QGroupBox>

#include "app/settings.h"
#include "games/takeaway/bean_jar.h"
#include "ui/controls/static_controls.h"
#include "ui/palette.h"

namespace games {

// The entry the header declares: its caption is only marked here for translation, under the
// app::GameEntry context, and open builds a frmBeans through app::openGameWindow.
constexpr app::GameEntry kJellyBeansGame{
    .caption = QT_TRANSLATE_NOOP("app::GameEntry", "Jelly Beans"),
    .windowName = "frmBeans",
    .helpContext = 5,
    .left = 2880,
    .top = 3120,
    .open = &app::openGameWindow<frmBeans>};

using ui::vbColor;

namespace {

// The window's fixed look, in twips. Of the three sounds, laser2.wav plays for each bean that
// leaves in playMove. The option fields name the SettingsRecord members that
// TwoSidedWindow::choices reads at New Game.
app::GameWindowLayout windowLayout() {
  app::GameWindowLayout s{.game = &kJellyBeansGame,
                          .widthTw = 6135,
                          .heightTw = 4815,
                          .background = vbColor(0x00FF8080),
                          .sounds = {"uhoh.wav", "laser2.wav", "tada.wav"}};
  s.choiceAtTw = {3360, 3240};
  s.choiceBack = vbColor(0x00FF8080);
  s.message = app::MessageStyle{
      .placeTw = {3360, 120, 2655, 1335}, .back = vbColor(0x00FFFFFF), .fore = vbColor(0x00FF0000)};
  s.sides =
      app::TwoSidedFields{.name = "optBeans",
                          .caption = QT_TRANSLATE_NOOP("app::OptionsDialog", "Jelly Beans Options"),
                          .players = &app::SettingsRecord::BeansPlayers,
                          .diff = &app::SettingsRecord::BeansDiff,
                          .first = &app::SettingsRecord::BeansFirst};
  return s;
}

// The computer's text keeps %1 for the count it takes, which TwoSidedWindow::computerMove fills
// in. yourMove and computerOpens stay empty, so yourTurn and computerTurn serve for every turn.
TurnWords words() {
  return {.yourTurn = QCoreApplication::translate("games::frmBeans", "\rYour Turn", "lblMessage"),
          .playerTurn =
              QCoreApplication::translate("games::frmBeans", "\rPlayer %1's Turn", "lblMessage"),
          .computerTurn = QCoreApplication::translate(
              "games::frmBeans", "\rComputer's Turn\rRemoving %1", "lblMessage"),
          .stopped = QCoreApplication::translate("games::frmBeans", "\rGame Over\r", "lblMessage"),
          .over = QCoreApplication::translate("games::frmBeans", "\rGame Over\r", "lblMessage")};
}

}  // namespace

frmBeans::frmBeans(app::frmMenu& menu) : TakeAwayWindow(menu, windowLayout(), game_, words()) {
  const QColor white = vbColor(0x00FFFFFF);
  fraBeans = ui::captionFrame(this, "fraBeans", tr("Beans to Remove", "fraBeans"),
                              {3480, 1560, 2535, 1575}, {vbColor(0x00FF0000), white, white});
  // Six buttons in two rows of three, numbered 1..6 in the order of these places: enough for any
  // MaxTake that NewGame draws (3..6).
  makePickButtons(fraBeans,
                  {{360, 360}, {1080, 360}, {1800, 360}, {360, 960}, {1080, 960}, {1800, 960}},
                  {375, 375});
  jar = new BeanJar(this, game_, vbColor(0x00FF8080));
}

// NewGame sets MaxTake, so the buttons can only be shown after it.
void frmBeans::startGame(const NewGameChoices& choices) {
  game_.NewGame(choices, random());
  showPickButtons(game_.MaxTake);
  jar->refresh();
}

// The count is read before TakeBeans lowers it. With 20 beans and k = 3, the jar starts from 20
// and emptied is 20, 19, 18. An ignored or refused move returns before the jar is touched.
MoveStatus frmBeans::playMove(int k) {
  const int before = game_.BeansLeft;
  const JellyBeans::Move taken = game_.TakeBeans(k);
  if (taken.status != MoveStatus::kPlayed) return taken.status;
  jar->beginFlights(before);
  for (int slot : taken.emptied) jar->FlyBean(slot, sound(QStringLiteral("laser2.wav")));
  jar->endFlights();
  return taken.status;
}

QString frmBeans::pickName(int k) const {
  return k == 1 ? tr("Remove 1 bean") : tr("Remove %1 beans").arg(k);
}

}  // namespace games
