// SPDX-License-Identifier: GPL-3.0-or-later
// The sliding puzzle's pictures: any bytes either give no picture or one of the size asked
// for, drawn through libwmf onto our painter.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ui/metafile.h"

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
  // A puzzle tile's size, and a whole board's in a wide window.
  for (const QSize want : {QSize(48, 48), QSize(240, 160)}) {
    const QImage picture = ui::renderMetafile(bytes, want);
    if (!picture.isNull() && picture.size() != want) {
      std::fprintf(stderr, "metafile fuzzer: a picture of the wrong size\n");
      __builtin_trap();
    }
  }
  return 0;
}
