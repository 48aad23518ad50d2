// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform.h"

#include <cassert>

namespace ui {
namespace {
Platform* current = nullptr;
}

Platform& platform() {
  assert(current != nullptr && "no platform installed");
  return *current;
}

void setPlatform(Platform* platform) {
  current = platform;
}

}  // namespace ui
