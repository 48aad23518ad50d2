// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace app {

// Every game's options and the best scores, read at start-up and written at exit. Member
// initialisers are the defaults of a first start.
struct SettingsRecord {
  std::int16_t ConcPlayers = 2;
  std::int16_t ConcCards = 36;
  std::int16_t SimonType = 1;
  std::int16_t SimonItems = 7;
  // Indexed by the number of boxes, 2..9.
  std::array<std::int16_t, 10> SimonSessionBest{};
  std::array<QString, 10> SimonSessionName{};
  std::array<std::int16_t, 10> SimonAllTimeBest{};
  std::array<QString, 10> SimonAllTimeName{};
  // The bytes each all-time name was read from, so that a name nobody changed is written back
  // as it was, whatever encoding the file used. Where a name came from is not part of its
  // value, so records compare equal whatever these hold.
  struct StoredNames {
    std::array<QByteArray, 10> bytes{};
    bool operator==(const StoredNames&) const { return true; }
  } storedNames;
  std::int16_t CheckDiff = 4;
  std::int16_t CheckFirst = 1;
  std::int16_t AwariPlayers = 1;
  std::int16_t AwariDiff = 4;
  std::int16_t AwariFirst = 1;
  std::int16_t CodePositions = 4;
  std::int16_t CodeColors = 7;
  std::int16_t CodeRepeat = 1;
  std::int16_t WallPlayers = 1;
  std::int16_t WallDiff = 4;
  std::int16_t WallFirst = 0;
  std::int16_t BeansPlayers = 2;
  std::int16_t BeansDiff = 4;
  std::int16_t BeansFirst = 0;
  std::int16_t FourPlayers = 1;
  std::int16_t FourDiff = 4;
  std::int16_t FourFirst = 0;
  std::int16_t FivePlayers = 1;
  std::int16_t FiveDiff = 4;
  std::int16_t FiveFirst = 1;
  std::int16_t RevPlayers = 1;
  std::int16_t RevDiff = 4;
  std::int16_t RevFirst = 0;
  std::int16_t SPuzType = 0;
  std::int16_t SPuzSize = 3;
  std::int16_t SPuzDiff = 3;
  std::int16_t PegGame = 8;
  std::int16_t TwistSize = 3;
  std::int16_t TwistDiff = 3;
  std::int16_t TwistGame = 3;
  std::int16_t StarGame = 8;
  std::int16_t StarSolve = 0;
  std::int16_t AceyHigh = 5;

  bool operator==(const SettingsRecord&) const = default;
};

// The values an option may take. The settings reader gives any other value in the file its
// field's default, and the options dialogs write only these, so the games take what they find
// in Settings as it is; a game whose own constants count the same choices checks at compile
// time that the two agree.
struct SettingRange {
  int lo;
  int hi;
  bool even = false;
  constexpr bool holds(int v) const { return v >= lo && v <= hi && (!even || v % 2 == 0); }
  // How many choices an index from lo up to hi offers.
  constexpr int count() const { return hi - lo + 1; }
};
namespace range {
inline constexpr SettingRange Players{1, 2}, Diff{1, 4}, First{0, 1}, Score{0, 32767};
inline constexpr SettingRange ConcCards{2, 52, true};
inline constexpr SettingRange SimonType{0, 2}, SimonItems{2, 9};
inline constexpr SettingRange CodePositions{2, 5}, CodeColors{2, 8}, CodeRepeat{0, 1};
// The puzzles' choices as option indices: sizes, kinds of pieces and difficulties.
inline constexpr SettingRange PuzzleSize{0, 3}, SPuzType{0, 2}, PuzzleDiff{0, 3};
inline constexpr SettingRange PegGame{0, 8}, TwistGame{0, 4}, StarGame{0, 8}, StarSolve{0, 1};
}  // namespace range

// The program's one record.
extern SettingsRecord Settings;

// The text of the settings file: 23 lines ending in CR LF.
QByteArray FormatSettings(const SettingsRecord& settings);
// Reads the text back. Items are separated by commas and line ends; a quoted name may hold
// commas; whatever follows the last item is ignored. A file that ends early or holds an item
// that is not of its field's type gives nothing; a value outside its field's range takes that
// field's default.
std::optional<SettingsRecord> ParseSettings(const QByteArray& text);

// Where the file lives: beside the program when the program keeps its files there (a build or
// a folder of its own that can be written), else in the per-user configuration folder (an
// installed program, whoever runs it, or a folder that cannot be written). Until the user's
// folder holds a file, the one in the program folder is read.
struct SettingsFiles {
  QString read;
  QString write;
};
SettingsFiles SettingsFilePaths(const QString& appFolder, const QString& userFolder,
                                const std::function<bool(const QString&)>& keepsFileBeside);
SettingsFiles SettingsFilePaths();

// Fills `Settings` from the file; any failure leaves every field at its default. Only a
// regular file is read, and only up to its last item.
void LoadSettings();
// Writes `Settings` through a temporary file renamed over the old one. Returns false when
// it could not be written; the old file is then left as it was.
bool SaveSettings();

}  // namespace app
