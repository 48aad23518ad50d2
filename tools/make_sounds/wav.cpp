// SPDX-License-Identifier: GPL-3.0-or-later
// Writing plain PCM WAV files and running a batch of recipes.
#include <fstream>
#include <ostream>
#include <system_error>

#include "make_sounds.hpp"

namespace make_sounds {
namespace {

void put16(std::ostream& out, std::uint32_t value) {
  const char bytes[2] = {char(value & 0xff), char((value >> 8) & 0xff)};
  out.write(bytes, 2);
}

void put32(std::ostream& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

}  // namespace

void write_wav(const std::filesystem::path& file, std::span<const std::int16_t> samples) {
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBits = 16;
  constexpr std::uint32_t kBlock = kChannels * kBits / 8;
  const std::uint32_t data_bytes = std::uint32_t(samples.size()) * kBlock;

  // Written beside the target and renamed over it, so a failed run never leaves half a file.
  std::filesystem::path partial = file;
  partial += ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(partial.string() + ": cannot be written");
    out.write("RIFF", 4);
    put32(out, 36 + data_bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);  // size of the format block
    put16(out, 1);   // integer PCM
    put16(out, kChannels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * kBlock);
    put16(out, kBlock);
    put16(out, kBits);
    out.write("data", 4);
    put32(out, data_bytes);
    for (std::int16_t s : samples) put16(out, std::uint16_t(s));
    out.close();
    if (!out) throw std::runtime_error(partial.string() + ": write failed");
  }
  std::filesystem::rename(partial, file);
}

void generate(std::span<const std::filesystem::path> recipes, const std::filesystem::path& out_dir,
              std::ostream* log) {
  std::filesystem::create_directories(out_dir);
  for (const std::filesystem::path& file : recipes) {
    const Recipe recipe = load_recipe(file);
    const std::vector<std::int16_t> pcm = to_pcm16(render(recipe));
    const std::filesystem::path target = out_dir / (recipe.name + ".wav");
    write_wav(target, pcm);
    if (log) *log << target.string() << '\n';
  }
}

}  // namespace make_sounds
