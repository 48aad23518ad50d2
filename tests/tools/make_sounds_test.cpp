// SPDX-License-Identifier: GPL-3.0-or-later
// The sound synthesiser renders every sound effect as a clean, playable file of the right length.
#include "make_sounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The length range in seconds that each named sound file must fall within.
struct Expected {
  const char* name;
  double min_seconds;
  double max_seconds;
};

// Lengths pace the games, so each sound must stay inside its range.
constexpr Expected kSounds[] = {
    {"pboing1", 0.20, 0.25}, {"lgbubble", 0.20, 0.25}, {"corkpop", 0.20, 0.25},
    {"ding", 0.30, 0.40},    {"move", 0.30, 0.40},     {"boing", 0.30, 0.40},
    {"hibong", 0.30, 0.40},  {"mtlbong", 0.30, 0.40},  {"skrplunk", 0.30, 0.40},
    {"chimes", 0.40, 0.50},  {"zipecho", 0.40, 0.50},  {"uhoh", 0.40, 0.50},
    {"laser2", 0.50, 0.70},  {"wow", 0.50, 0.70},      {"conwin", 0.75, 0.85},
    {"space", 0.75, 0.85},   {"tada", 1.00, 1.30},
};

// Reads `bytes` bytes at `at` as a little-endian unsigned value, starting from the last byte. For
// example, 0x22 0x56 gives 0x5622 = 22050.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

class TempFolder {
 public:
  TempFolder() {
    // A steady-clock count names the folder, so separate runs get separate folders.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = fs::temp_directory_path() / ("make_sounds_test_" + std::to_string(stamp));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(MakeSounds, RendersEverySoundAsCleanPcmOfTheRightLength) {
  TempFolder out;
  const std::vector<fs::path> recipes = make_sounds::find_recipes(MAKE_SOUNDS_RECIPE_DIR);
  make_sounds::generate(recipes, out.path());

  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    written.push_back(entry.path().filename().string());
  }
  // With every expected name opened below, an equal count means nothing else was written.
  EXPECT_EQ(written.size(), std::size(kSounds)) << "no stray or partial files";

  constexpr int kPeakLimit = 29543;  // -0.9 dBFS
  constexpr int kEdgeLimit = 330;    // 1% of full scale: no click at either end
  for (const Expected& sound : kSounds) {
    SCOPED_TRACE(sound.name);
    std::ifstream in(out.path() / (std::string(sound.name) + ".wav"), std::ios::binary);
    ASSERT_TRUE(in) << "missing";
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(b.size(), 44u);

    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out its own 8 bytes: the tag and the size field.
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(b, 16, 4), 16u);     // plain PCM format block
    EXPECT_EQ(le(b, 20, 2), 1u);      // integer PCM
    EXPECT_EQ(le(b, 22, 2), 1u);      // mono
    EXPECT_EQ(le(b, 24, 4), 22050u);  // sample rate
    // 22050 samples a second times 2 bytes per 16-bit mono sample gives 44100.
    EXPECT_EQ(le(b, 28, 4), 44100u);  // bytes per second
    EXPECT_EQ(le(b, 32, 2), 2u);      // block align
    EXPECT_EQ(le(b, 34, 2), 16u);     // bits per sample
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    // A fatal check, because the sample loop below takes everything after byte 44 as data.
    ASSERT_EQ(le(b, 40, 4), b.size() - 44);

    std::vector<int> s;
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) {
      // Going through uint16 to int16 makes the value signed, so 0xFFFF becomes -1.
      s.push_back(std::int16_t(std::uint16_t(le(b, i, 2))));
    }
    // For example, 4410 samples give 0.2 seconds.
    const double seconds = double(s.size()) / 22050.0;
    EXPECT_GE(seconds, sound.min_seconds);
    EXPECT_LE(seconds, sound.max_seconds);

    int peak = 0;
    for (int x : s) peak = std::max(peak, std::abs(x));
    EXPECT_LT(peak, kPeakLimit) << "clips or has no headroom";
    // The peak must pass 29543 / 8 = 3692, an eighth of the limit.
    EXPECT_GT(peak, kPeakLimit / 8) << "nearly silent";

    // The first four and last four samples must each stay under 330 in size.
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_LT(std::abs(s[i]), kEdgeLimit) << "clicks at the start";
      EXPECT_LT(std::abs(s[s.size() - 1 - i]), kEdgeLimit) << "clicks at the end";
    }
  }
}

}  // namespace
