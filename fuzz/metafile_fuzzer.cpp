// SPDX-License-Identifier: GPL-3.0-or-later
// The sliding puzzle's pictures: any bytes either give no picture or one of the size asked
// for, drawn through libwmf onto our painter, and quickly: an input that keeps the processor
// longer than the program may take to draw a picture is a finding too.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "ui/metafile.h"

namespace {

// What the program may spend on one picture, in processor time; this build is slower than
// the program's, so the limit is kept here as it is there. TROVALO_FUZZ_SLOW_MS changes it.
double slowSeconds() {
  static const double seconds = [] {
    const char* ms = std::getenv("TROVALO_FUZZ_SLOW_MS");
    return ms != nullptr ? std::atof(ms) / 1000 : 0.5;
  }();
  return seconds;
}

double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt takes out of the arguments the ones it knows; the fuzzer's own stay untouched.
  static int argc = 1;
  static char name[] = "fuzz_metafile";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  // A puzzle tile's size, and the whole board's at its largest.
  for (const QSize want : {QSize(48, 48), QSize(257, 257)}) {
    const double start = processorSeconds();
    const QImage picture = ui::renderMetafile(bytes, want);
    const double spent = processorSeconds() - start;
    if (!picture.isNull() && picture.size() != want) {
      std::fprintf(stderr, "metafile fuzzer: a picture of the wrong size\n");
      __builtin_trap();
    }
    if (spent > slowSeconds()) {
      std::fprintf(stderr, "metafile fuzzer: %.3f s to draw at %dx%d, more than %.3f s\n", spent,
                   want.width(), want.height(), slowSeconds());
      __builtin_trap();
    }
  }
  return 0;
}
