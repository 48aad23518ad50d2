// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time synthesiser for the program's sound effects.
//
// Every sound is described by a small text recipe (see assets/sounds/README.md): layers of tones
// or noise, each with its own timing, pitch glide, envelope, vibrato, filter and echo. The tool
// reads the recipes, renders them at 22050 Hz, evens out their loudness and writes plain 16-bit
// mono PCM WAV files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace make_sounds {

inline constexpr int kSampleRate = 22050;

// A value that changes over a layer's duration: breakpoints joined by straight lines on a
// logarithmic scale (so a frequency glide moves evenly in pitch). Times are seconds from the
// start of the layer.
struct Path {
  struct Point {
    double time;
    double value;
  };
  std::vector<Point> points;

  double at(double t) const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { Lowpass, Highpass, Bandpass };

struct Partial {
  double ratio = 1.0;  // frequency as a multiple of the layer's frequency
  double amp = 1.0;
  double decay = 0.0;  // seconds for the partial to fall to 1/e; 0 keeps it steady
};

struct Filter {
  FilterKind kind = FilterKind::Lowpass;
  Path cutoff;
  double q = 0.707;
};

struct Formant {
  Path freq;
  double gain = 1.0;
  double q = 8.0;
};

struct Layer {
  std::string name;
  Wave wave = Wave::Sine;
  double at = 0.0;
  double dur = 0.0;
  double amp = 1.0;
  Path freq;
  std::vector<double> chord{0.0};  // semitone offsets of the voices played together
  std::vector<Partial> partials;   // additive tone (sine only); empty means a plain wave
  double attack = 0.003;
  double decay = 0.0;  // exponential fall, 1/e time in seconds; 0 means none
  double release = 0.01;
  double vibrato_rate = 0.0;
  double vibrato_depth = 0.0;  // semitones
  double vibrato_decay = 0.0;
  double tremolo_rate = 0.0;
  double tremolo_depth = 0.0;     // 0..1
  std::vector<Filter> filters;    // applied one after another
  std::vector<Formant> formants;  // applied side by side, after the filters
  int repeat_count = 1;
  double repeat_every = 0.0;
  double repeat_gain = 1.0;
  std::vector<double> transpose;  // semitones, one per repetition
  double echo_delay = 0.0;
  double echo_feedback = 0.0;
};

struct Recipe {
  std::string name;
  double length = 0.0;      // seconds; the exact length of the written file
  double loudness = -13.0;  // target short-term loudness, dB
  double peak = -1.0;       // highest allowed sample peak, dBFS
  std::vector<Layer> layers;
};

// A recipe that cannot be read; what() names the file and line.
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Recipe parse_recipe(std::istream& in, const std::string& name);
Recipe load_recipe(const std::filesystem::path& file);

// Renders a recipe to samples in [-1, 1]: loudness evened out, peak limited, fades at both ends.
std::vector<float> render(const Recipe& recipe);

// Short-term loudness in dB: the loudest 100 ms window of the signal, weighted like the ear
// (low rumble counts less, presence range counts more).
double short_term_loudness(std::span<const float> samples);

std::vector<std::int16_t> to_pcm16(std::span<const float> samples);
void write_wav(const std::filesystem::path& file, std::span<const std::int16_t> samples);

// The *.recipe files of a folder, sorted by name.
std::vector<std::filesystem::path> find_recipes(const std::filesystem::path& folder);

// Renders each recipe into out_dir/<recipe name>.wav. Throws on the first failure.
void generate(std::span<const std::filesystem::path> recipes, const std::filesystem::path& out_dir,
              std::ostream* log = nullptr);

}  // namespace make_sounds
