// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering recipes: oscillators, envelopes, filters and echo, then loudness and edges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "make_sounds.hpp"

namespace make_sounds {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Small deterministic noise source, so that a recipe always gives the same file.
class Noise {
 public:
  // xorshift32 generator; a zero state would stay zero forever, so a zero seed is replaced by a
  // fixed nonzero value.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 2147483647.5 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Folds each byte in by xor and multiply, so the same recipe name always yields the same seed and
// the same noise.
std::uint32_t hash(const std::string& text) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

// Fades a sine component out as it nears the highest frequency a 22050 Hz file can hold.
double below_nyquist(double freq) {
  constexpr double kFull = 0.40 * kRate;
  constexpr double kNone = 0.45 * kRate;
  // Full level up to 0.40 * 22050 = 8820 Hz, silent from 9922.5 Hz, linear between; e.g. 9371.25
  // Hz gets 0.5.
  return std::clamp((kNone - freq) / (kNone - kFull), 0.0, 1.0);
}

// Smooths the jumps of a saw or square wave so that they do not fold back as harsh tones.
double blep(double phase, double step) {
  if (phase < step) {
    double x = phase / step;
    return x + x - x * x - 1.0;
  }
  if (phase > 1.0 - step) {
    double x = (phase - 1.0) / step;
    return x * x + x + x + 1.0;
  }
  return 0.0;
}

double wave_sample(Wave wave, double phase, double step) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw:
      return 2.0 * phase - 1.0 - blep(phase, step);
    case Wave::Square: {
      double value = phase < 0.5 ? 1.0 : -1.0;
      // The square also jumps down at phase 0.5; the half-cycle-shifted phase places a second
      // correction there, subtracted because that jump runs the other way.
      double half = phase + 0.5;
      if (half >= 1.0) half -= 1.0;
      return value + blep(phase, step) - blep(half, step);
    }
    case Wave::Noise:
      break;
  }
  return 0.0;
}

// State-variable filter in trapezoidal form: stays stable while its cutoff moves.
class Svf {
 public:
  // Returns {lowpass, bandpass at unit peak gain, highpass}.
  struct Out {
    double low, band, high;
  };
  Out process(double x, double cutoff, double q) {
    // Keeping the cutoff below 0.45 of the rate keeps tan() finite; the coefficients are
    // recomputed every sample, so a moving cutoff path is followed.
    cutoff = std::clamp(cutoff, 10.0, 0.45 * kRate);
    const double g = std::tan(std::numbers::pi * cutoff / kRate);
    const double k = 1.0 / q;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, k * v1, x - k * v1 - v2};
  }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

double envelope(const Layer& layer, double t) {
  double env = 1.0;
  // Raised-cosine attack from 0 to 1; e.g. halfway through the attack the level is 0.5.
  if (t < layer.attack) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / layer.attack);
  if (layer.decay > 0.0) env *= std::exp(-t / layer.decay);
  const double left = layer.dur - t;
  if (left < layer.release) {
    // Raised-cosine release over the last 'release' seconds; left is clamped at 0, so times past
    // the end stay silent.
    env *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(left, 0.0) / layer.release);
  }
  return env;
}

void render_once(const Layer& layer, int repetition, std::uint32_t seed, std::vector<double>& out) {
  // Each repetition starts repeat_every later, rounded to whole samples; samples beyond the mix
  // are dropped by the loop bound.
  const long start = std::lround((layer.at + repetition * layer.repeat_every) * kRate);
  const long count = std::lround(layer.dur * kRate);
  const double shift =
      layer.transpose.empty() ? 1.0 : std::exp2(layer.transpose[repetition] / 12.0);
  const double gain = layer.amp * std::pow(layer.repeat_gain, repetition);
  const std::size_t voices = layer.chord.size();
  const std::size_t per_voice = std::max<std::size_t>(1, layer.partials.size());
  // Equal-power sum of the chord: with 4 voices each is scaled by 1/sqrt(4) = 0.5.
  const double voice_gain = 1.0 / std::sqrt(double(voices));

  // One phase per voice and partial, stored voice by voice: voice v's partials start at v *
  // per_voice.
  std::vector<double> phase(voices * per_voice, 0.0);
  Noise noise(seed);
  std::vector<Svf> filters(layer.filters.size());
  std::vector<Svf> formants(layer.formants.size());

  for (long i = 0; i < count && start + i < long(out.size()); ++i) {
    const double t = double(i) / kRate;
    double base = layer.freq.at(t) * shift;
    if (layer.vibrato_depth > 0.0) {
      double depth = layer.vibrato_depth;
      if (layer.vibrato_decay > 0.0) depth *= std::exp(-t / layer.vibrato_decay);
      // Depth is in semitones: depth 1 swings the pitch by 2^(±1/12), about ±5.9%.
      base *= std::exp2(depth * std::sin(kTwoPi * layer.vibrato_rate * t) / 12.0);
    }

    double s = 0.0;
    if (layer.wave == Wave::Noise) {
      s = noise.next();
    } else {
      for (std::size_t v = 0; v < voices; ++v) {
        const double f = base * std::exp2(layer.chord[v] / 12.0);
        double* ph = &phase[v * per_voice];
        if (layer.partials.empty()) {
          // Capped at half a cycle per sample, so the two correction regions of blep never
          // overlap.
          const double step = std::min(f / kRate, 0.5);
          double value = wave_sample(layer.wave, ph[0], step);
          if (layer.wave == Wave::Sine) value *= below_nyquist(f);
          s += value;
          ph[0] += step;
          if (ph[0] >= 1.0) ph[0] -= 1.0;
        } else {
          for (std::size_t k = 0; k < layer.partials.size(); ++k) {
            const Partial& p = layer.partials[k];
            const double fk = f * p.ratio;
            double a = p.amp * below_nyquist(fk);
            if (p.decay > 0.0) a *= std::exp(-t / p.decay);
            s += a * std::sin(kTwoPi * ph[k]);
            ph[k] += fk / kRate;
            // floor() wraps fully even when a high partial advances more than one cycle per
            // sample.
            if (ph[k] >= 1.0) ph[k] -= std::floor(ph[k]);
          }
        }
      }
      s *= voice_gain;
    }

    for (std::size_t j = 0; j < filters.size(); ++j) {
      const Filter& f = layer.filters[j];
      const Svf::Out o = filters[j].process(s, f.cutoff.at(t), f.q);
      // Filters run in series, each with its own state, passing on the output that matches its
      // kind.
      s = f.kind == FilterKind::Lowpass ? o.low : f.kind == FilterKind::Highpass ? o.high : o.band;
    }
    if (!layer.formants.empty()) {
      double sum = 0.0;
      for (std::size_t j = 0; j < formants.size(); ++j) {
        const Formant& fm = layer.formants[j];
        sum += fm.gain * formants[j].process(s, fm.freq.at(t) * shift, fm.q).band;
      }
      // The formants all take the same input, and their weighted band outputs replace the signal.
      s = sum;
    }

    double level = envelope(layer, t);
    if (layer.tremolo_depth > 0.0) {
      // The level dips from 1 to 1 - depth once per tremolo cycle, starting undipped at t = 0.
      level *= 1.0 - layer.tremolo_depth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremolo_rate * t));
    }
    out[start + i] += gain * level * s;
  }
}

void render_layer(const Layer& layer, std::uint32_t seed, std::vector<double>& mix) {
  std::vector<double> buffer(mix.size(), 0.0);
  // Each repetition gets its own seed, 7919 apart, so repeated noise bursts differ; all of them
  // share this layer's buffer.
  for (int r = 0; r < layer.repeat_count; ++r) render_once(layer, r, seed + 7919u * r, buffer);
  if (layer.echo_feedback > 0.0) {
    const std::size_t delay = std::size_t(std::lround(layer.echo_delay * kRate));
    // Reads the buffer it is writing, so echoes feed back: with a delay of 0.1 s (2205 samples)
    // and feedback 0.5, each echo is half the one before; the tail is cut at the end of the sound.
    for (std::size_t i = delay; i < buffer.size(); ++i) {
      buffer[i] += layer.echo_feedback * buffer[i - delay];
    }
  }
  for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += buffer[i];
}

// Second-order section in direct form I, designed after the well-known cookbook formulas.
class Biquad {
 public:
  static Biquad high_shelf(double f0, double gain_db, double q) {
    // Shelf amplitude from the gain in dB; dividing by 40 gives the square root of the linear
    // gain, as the formulas need.
    const double a = std::pow(10.0, gain_db / 40.0);
    const double w = kTwoPi * f0 / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double sa = 2.0 * std::sqrt(a) * alpha;
    return Biquad(a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c),
                  a * ((a + 1) + (a - 1) * c - sa), (a + 1) - (a - 1) * c + sa,
                  2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - sa);
  }
  static Biquad high_pass(double f0, double q) {
    const double w = kTwoPi * f0 / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  }
  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Raised-cosine fades over the first and last moments, so the file starts and ends in silence.
void fade_edges(std::vector<double>& s) {
  // Fades of 66 samples (3 ms) in and 176 samples (8 ms) out, each at most a quarter of the
  // signal; with at least 4 samples, the first and last samples become exactly 0.
  const std::size_t in = std::min(s.size() / 4, std::size_t(0.003 * kRate));
  const std::size_t out = std::min(s.size() / 4, std::size_t(0.008 * kRate));
  for (std::size_t i = 0; i < in; ++i) {
    s[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(in));
  }
  for (std::size_t i = 0; i < out; ++i) {
    s[s.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(out));
  }
}

}  // namespace

double short_term_loudness(std::span<const float> samples) {
  if (samples.empty()) return -200.0;
  // The shelf lifts the upper range and the high-pass cuts low rumble before the power is
  // measured.
  Biquad shelf = Biquad::high_shelf(1681.97, 4.0, 0.7072);
  Biquad rumble = Biquad::high_pass(38.14, 0.5003);
  std::vector<double> power(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double y = rumble.process(shelf.process(samples[i]));
    power[i] = y * y;
  }
  // Windows of 2205 samples (100 ms) moved by 220 samples (10 ms); a shorter signal is measured as
  // one window over its whole length.
  const std::size_t window = std::min(power.size(), std::size_t(0.1 * kRate));
  const std::size_t hop = std::max<std::size_t>(1, std::size_t(0.01 * kRate));
  double loudest = 0.0;
  for (std::size_t start = 0; start + window <= power.size(); start += hop) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + window; ++i) sum += power[i];
    loudest = std::max(loudest, sum / double(window));
  }
  return loudest > 0.0 ? -0.691 + 10.0 * std::log10(loudest) : -200.0;
}

std::vector<float> render(const Recipe& recipe) {
  // One sample per 1/22050 s of the recipe's length, e.g. 0.5 s gives 11025 samples.
  std::vector<double> mix(std::size_t(std::lround(recipe.length * kRate)), 0.0);
  const std::uint32_t seed = hash(recipe.name);
  for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
    // Layers get seeds 104729 apart, all derived from the recipe name, so the render is
    // repeatable.
    render_layer(recipe.layers[i], seed + 104729u * std::uint32_t(i), mix);
  }

  // Removes any slow offset left by lopsided waves; it would waste headroom and thump.
  const double r = std::exp(-kTwoPi * 20.0 / kRate);
  double x1 = 0.0, y1 = 0.0;
  for (double& x : mix) {
    const double y = x - x1 + r * y1;
    x1 = x;
    y1 = y;
    x = y;
  }

  std::vector<float> raw(mix.begin(), mix.end());
  double peak = 0.0;
  for (double x : mix) peak = std::max(peak, std::abs(x));
  double gain = 1.0;
  if (peak > 0.0) {
    // Gain that reaches the loudness target, then capped so the peak lands at most at 'peak' dBFS:
    // with peak -1 the ceiling is 0.891, so a raw peak of 0.5 allows a gain of at most 1.78.
    gain = std::pow(10.0, (recipe.loudness - short_term_loudness(raw)) / 20.0);
    gain = std::min(gain, std::pow(10.0, recipe.peak / 20.0) / peak);
  }
  for (double& x : mix) x *= gain;
  // The fades come after the gain, so they only lower samples and the peak limit still holds.
  fade_edges(mix);
  return std::vector<float>(mix.begin(), mix.end());
}

std::vector<std::int16_t> to_pcm16(std::span<const float> samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double x = std::clamp(double(samples[i]), -1.0, 1.0);
    // Scaled by 32767, so -1.0 maps to -32767 and the value -32768 is never produced.
    pcm[i] = std::int16_t(std::lround(x * 32767.0));
  }
  return pcm;
}

}  // namespace make_sounds
