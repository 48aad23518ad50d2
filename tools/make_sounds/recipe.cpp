// SPDX-License-Identifier: GPL-3.0-or-later
// Reading sound recipes: one "key value..." setting per line, layers opened by "layer".
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <limits>
#include <sstream>
#include <string_view>

#include "make_sounds.hpp"

namespace make_sounds {
namespace {

// A breakpoint written without '@time' gets this NaN; resolve() detects it with std::isnan, since
// NaN never compares equal to anything.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
// Upper bound in seconds for the sound's length and for every time-like setting: 'at', 'dur',
// breakpoint times, attack, release, the decays and the repeat interval.
constexpr double kMaxLength = 10.0;
// 11025 Hz, the highest frequency a 22050 Hz file can hold; frequency, cutoff and formant paths
// are capped here.
constexpr double kNyquist = kSampleRate / 2.0;

// "before'word'after", built piece by piece.
std::string quote(std::string_view before, std::string_view word, std::string_view after) {
  std::string text;
  text.reserve(before.size() + word.size() + after.size() + 2);
  text.append(before).append(1, '\'').append(word).append(1, '\'').append(after);
  return text;
}

// Carries the recipe's name and the line being read, so every parse error can point at its source;
// every check ends in fail(), which throws instead of returning.
class Reader {
 public:
  explicit Reader(std::string name) : name_(std::move(name)) {}

  [[noreturn]] void fail(const std::string& message) const {
    std::ostringstream out;
    out << name_ << ".recipe";
    if (line_ > 0) out << ':' << line_;
    out << ": " << message;
    throw RecipeError(out.str());
  }

  void set_line(int line) { line_ = line; }
  const std::string& name() const { return name_; }

  double number(std::string_view text) const {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: '1.5x' stops early and fails, an empty word fails, and
    // 'inf' or 'nan' parse but are rejected as not finite.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
      fail(quote("", text, " is not a number"));
    }
    return value;
  }

  double number_in(std::string_view text, double low, double high, const char* what) const {
    double value = number(text);
    if (value < low || value > high) {
      std::ostringstream out;
      out << what << " must lie between " << low << " and " << high << ", not " << value;
      fail(out.str());
    }
    return value;
  }

  std::vector<double> list(std::string_view text) const {
    std::vector<double> values;
    // Items are separated by commas alone, so an empty item, as in '0,,7', reaches number() and
    // fails.
    for (std::string_view item : split(text, ',')) values.push_back(number(item));
    return values;
  }

  // "600>2500@0.04>1800": values with optional times; missing times are filled in later.
  Path path(std::string_view text, double low, double high, const char* what) const {
    Path result;
    for (std::string_view item : split(text, '>')) {
      double time = kUnset;
      if (auto at = item.find('@'); at != std::string_view::npos) {
        time = number_in(item.substr(at + 1), 0.0, kMaxLength, "a breakpoint time");
        item = item.substr(0, at);
      }
      result.points.push_back({time, number_in(item, low, high, what)});
    }
    return result;
  }

  // Returns at least one part: an empty text gives one empty part, and a leading or trailing
  // separator gives an empty part at that end.
  static std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
      std::size_t end = text.find(separator, start);
      // When the separator is not found, end is npos and substr clamps the huge count to the rest
      // of the text.
      parts.push_back(text.substr(start, end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return parts;
  }

 private:
  std::string name_;
  int line_ = 0;
};

// Splits on runs of spaces and tabs only and drops empty words, so '  freq   440 ' yields two
// words.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> result;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) result.push_back(line.substr(start, i - start));
  }
  return result;
}

// Gives every breakpoint a time: the first defaults to 0, the last to the layer's end, and the
// ones between without a time are spread evenly between their timed neighbours.
void resolve(Path& path, double dur, const Reader& reader, const char* what) {
  auto& p = path.points;
  if (p.empty()) return;
  if (std::isnan(p.front().time)) p.front().time = 0.0;
  // A single point keeps time 0; only a path of two or more points has its last point pinned to
  // the layer's end.
  if (p.size() > 1 && std::isnan(p.back().time)) p.back().time = dur;
  std::size_t known = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    if (std::isnan(p[i].time)) continue;
    for (std::size_t j = known + 1; j < i; ++j) {
      double f = double(j - known) / double(i - known);
      p[j].time = p[known].time + f * (p[i].time - p[known].time);
    }
    known = i;
  }
  for (std::size_t i = 0; i < p.size(); ++i) {
    // Equal neighbouring times are allowed; the 1e-9 slack tolerates tiny floating-point
    // differences against dur.
    if (p[i].time > dur + 1e-9 || (i > 0 && p[i].time < p[i - 1].time)) {
      reader.fail(std::string("the times of the ") + what +
                  " breakpoints must rise and stay within the layer");
    }
  }
}

// Runs once a layer is complete, so the order of settings inside a layer does not matter;
// breakpoint times are resolved last, after every range check has passed.
void finish_layer(Layer& layer, const Recipe& recipe, const Reader& reader) {
  const std::string label = "layer '" + layer.name + "'";
  if (layer.dur <= 0.0) reader.fail(label + " needs a 'dur'");
  if (layer.freq.points.empty()) {
    if (layer.wave != Wave::Noise) reader.fail(label + " needs a 'freq'");
    // A noise layer gets a constant 1000 Hz path so that freq has a point; the noise itself does
    // not use it.
    layer.freq.points.push_back({0.0, 1000.0});
  }
  if (!layer.partials.empty() && layer.wave != Wave::Sine) {
    reader.fail(label + ": partials are sine tones; use them with 'wave sine'");
  }
  // Attack and release must fit inside the layer together, e.g. attack 0.05 and release 0.1 need a
  // dur of at least 0.15.
  if (layer.attack + layer.release > layer.dur + 1e-9) {
    reader.fail(label + ": attack and release are longer than the layer");
  }
  // The renderer indexes transpose by repetition number, so the list must have exactly one value
  // per repetition.
  if (!layer.transpose.empty() && int(layer.transpose.size()) != layer.repeat_count) {
    reader.fail(label + ": 'transpose' needs one value for each repetition");
  }
  // Start of the last repetition plus its duration; e.g. at 0.1, 'repeat 3 0.2' and dur 0.15 end
  // at 0.1 + 2 * 0.2 + 0.15 = 0.65 s, which must not exceed 'length'.
  double end = layer.at + (layer.repeat_count - 1) * layer.repeat_every + layer.dur;
  if (end > recipe.length + 1e-9) reader.fail(label + " runs past the sound's length");
  resolve(layer.freq, layer.dur, reader, "freq");
  for (Filter& filter : layer.filters) resolve(filter.cutoff, layer.dur, reader, "filter");
  for (Formant& formant : layer.formants) resolve(formant.freq, layer.dur, reader, "formant");
}

Wave wave_named(std::string_view name, const Reader& reader) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  reader.fail(quote("unknown wave ", name, " (sine, triangle, square, saw, noise)"));
}

FilterKind filter_named(std::string_view name, const Reader& reader) {
  if (name == "lowpass") return FilterKind::Lowpass;
  if (name == "highpass") return FilterKind::Highpass;
  if (name == "bandpass") return FilterKind::Bandpass;
  reader.fail(quote("unknown filter ", name, " (lowpass, highpass, bandpass)"));
}

}  // namespace

// Holds the first value before the first point and the last value after the last point; between
// points it interpolates geometrically, a * (b/a)^f. Example: 600 Hz at 0 s to 2400 Hz at 1 s
// gives 1200 Hz at 0.5 s. The parser's positive lower bounds keep the ratio defined.
double Path::at(double t) const {
  if (points.empty()) return 0.0;
  if (t <= points.front().time) return points.front().value;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Point& a = points[i - 1];
    const Point& b = points[i];
    if (t < b.time) {
      double f = (t - a.time) / (b.time - a.time);
      return a.value * std::pow(b.value / a.value, f);
    }
  }
  return points.back().value;
}

Recipe parse_recipe(std::istream& in, const std::string& name) {
  Reader reader(name);
  Recipe recipe;
  recipe.name = name;
  // Points into recipe.layers; the previous layer is finished before emplace_back, which may move
  // the elements and leave this pointer stale.
  Layer* layer = nullptr;
  std::string text;
  int line_number = 0;
  int layer_line = 0;
  // A layer is checked as a whole once it ends; its faults are reported at its "layer" line.
  auto finish = [&] {
    reader.set_line(layer_line);
    finish_layer(*layer, recipe, reader);
    reader.set_line(line_number);
  };

  while (std::getline(in, text)) {
    reader.set_line(++line_number);
    // '#' starts a comment anywhere in a line, so no value can contain it.
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::vector<std::string_view> w = words(text);
    if (w.empty()) continue;
    const std::string_view key = w[0];
    const std::size_t args = w.size() - 1;
    // Checks the argument count; e.g. 'vibrato 5' with need(2, 3) fails with "'vibrato' takes 2 to
    // 3 values, not 1".
    auto need = [&](std::size_t low, std::size_t high) {
      if (args < low || args > high) {
        std::ostringstream out;
        out << "'" << key << "' takes ";
        if (low == high) {
          out << low;
        } else {
          out << low << " to " << high;
        }
        out << " value" << (high == 1 ? "" : "s") << ", not " << args;
        reader.fail(out.str());
      }
    };

    if (key == "layer") {
      need(0, 1);
      // 'length' must be set first because finishing a layer checks that the layer ends within it.
      if (recipe.length <= 0.0) reader.fail("'length' must come before the first layer");
      if (layer) finish();
      layer_line = line_number;
      recipe.layers.emplace_back();
      layer = &recipe.layers.back();
      // An unnamed layer is named by its 1-based position, e.g. '2' for the second layer.
      layer->name = args ? std::string(w[1]) : std::to_string(recipe.layers.size());
      continue;
    }

    // Before the first 'layer' only sound-wide settings are accepted; after it, 'length',
    // 'loudness' and 'peak' fall through to the unknown-layer-setting error.
    if (!layer) {
      if (key == "length") {
        need(1, 1);
        recipe.length = reader.number_in(w[1], 0.01, kMaxLength, "'length'");
      } else if (key == "loudness") {
        need(1, 1);
        recipe.loudness = reader.number_in(w[1], -40.0, -6.0, "'loudness'");
      } else if (key == "peak") {
        need(1, 1);
        recipe.peak = reader.number_in(w[1], -20.0, -0.5, "'peak'");
      } else {
        reader.fail(quote("unknown setting ", key,
                          " before the first layer (length, loudness, peak, layer)"));
      }
      continue;
    }

    Layer& l = *layer;
    if (key == "wave") {
      need(1, 1);
      l.wave = wave_named(w[1], reader);
    } else if (key == "at") {
      need(1, 1);
      l.at = reader.number_in(w[1], 0.0, kMaxLength, "'at'");
    } else if (key == "dur") {
      need(1, 1);
      l.dur = reader.number_in(w[1], 0.001, kMaxLength, "'dur'");
    } else if (key == "amp") {
      need(1, 1);
      l.amp = reader.number_in(w[1], 0.0, 10.0, "'amp'");
    } else if (key == "freq") {
      need(1, 1);
      l.freq = reader.path(w[1], 1.0, kNyquist, "a frequency");
    } else if (key == "chord") {
      need(1, 1);
      // Replaces the default single voice at offset 0, e.g. '0,4,7' plays three voices together.
      l.chord = reader.list(w[1]);
    } else if (key == "partials") {
      need(1, 64);
      // A repeated 'partials' line replaces the earlier list instead of adding to it.
      l.partials.clear();
      for (std::size_t i = 1; i <= args; ++i) {
        std::vector<std::string_view> f = Reader::split(w[i], ':');
        if (f.size() < 2 || f.size() > 3) reader.fail("a partial is written ratio:amp[:decay]");
        Partial partial;
        partial.ratio = reader.number_in(f[0], 0.01, 100.0, "a partial's ratio");
        partial.amp = reader.number_in(f[1], 0.0, 10.0, "a partial's amp");
        if (f.size() == 3) partial.decay = reader.number_in(f[2], 0.0, kMaxLength, "a decay");
        l.partials.push_back(partial);
      }
    } else if (key == "attack") {
      need(1, 1);
      l.attack = reader.number_in(w[1], 0.001, kMaxLength, "'attack'");
    } else if (key == "decay") {
      need(1, 1);
      l.decay = reader.number_in(w[1], 0.0, kMaxLength, "'decay'");
    } else if (key == "release") {
      need(1, 1);
      l.release = reader.number_in(w[1], 0.001, kMaxLength, "'release'");
    } else if (key == "vibrato") {
      need(2, 3);
      l.vibrato_rate = reader.number_in(w[1], 0.0, 200.0, "the vibrato rate");
      l.vibrato_depth = reader.number_in(w[2], 0.0, 24.0, "the vibrato depth");
      // Without the third value the vibrato decay is reset to 0, that is, none.
      l.vibrato_decay = args > 2 ? reader.number_in(w[3], 0.0, kMaxLength, "a decay") : 0.0;
    } else if (key == "tremolo") {
      need(2, 2);
      l.tremolo_rate = reader.number_in(w[1], 0.0, 200.0, "the tremolo rate");
      l.tremolo_depth = reader.number_in(w[2], 0.0, 1.0, "the tremolo depth");
    } else if (key == "filter") {
      need(2, 3);
      Filter filter;
      filter.kind = filter_named(w[1], reader);
      filter.cutoff = reader.path(w[2], 10.0, kNyquist, "a cutoff");
      if (args > 2) filter.q = reader.number_in(w[3], 0.1, 50.0, "'q'");
      l.filters.push_back(filter);
    } else if (key == "formant") {
      need(1, 3);
      Formant formant;
      formant.freq = reader.path(w[1], 50.0, kNyquist, "a formant");
      if (args > 1) formant.gain = reader.number_in(w[2], 0.0, 10.0, "a formant's gain");
      if (args > 2) formant.q = reader.number_in(w[3], 0.5, 50.0, "a formant's q");
      l.formants.push_back(formant);
    } else if (key == "repeat") {
      need(2, 3);
      // The count is range-checked as a real number and then truncated, so '2.7' repeats twice.
      l.repeat_count = int(reader.number_in(w[1], 1, 64, "the repeat count"));
      l.repeat_every = reader.number_in(w[2], 0.0, kMaxLength, "the repeat interval");
      l.repeat_gain = args > 2 ? reader.number_in(w[3], 0.0, 2.0, "the repeat gain") : 1.0;
    } else if (key == "transpose") {
      need(1, 1);
      l.transpose = reader.list(w[1]);
    } else if (key == "echo") {
      need(2, 2);
      l.echo_delay = reader.number_in(w[1], 0.005, 2.0, "the echo delay");
      l.echo_feedback = reader.number_in(w[2], 0.0, 0.9, "the echo feedback");
    } else {
      reader.fail(quote("unknown layer setting ", key, ""));
    }
  }

  reader.set_line(0);
  if (recipe.length <= 0.0) reader.fail("no 'length' given");
  if (!layer) reader.fail("no layers");
  // The last layer has no following 'layer' line to close it, so it is finished here.
  finish();
  return recipe;
}

Recipe load_recipe(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw RecipeError(file.string() + ": cannot be opened");
  // The file's stem becomes the recipe name, e.g. 'beep.recipe' gives 'beep', which names the
  // output file and seeds the noise.
  return parse_recipe(in, file.stem().string());
}

std::vector<std::filesystem::path> find_recipes(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  // Looks only at the folder itself, not its subfolders, and takes regular files whose extension
  // is exactly '.recipe'.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".recipe") {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace make_sounds
