#pragma once
// One normal level of the in-memory list (never saved).

#include <cstdint>

namespace Kaveli::Quarn {

struct Level {
  int32_t id = 0;            // 0-based; its template is "LevelNormal/Level" + (id + 1)
  bool passed = false;       // won
  bool progressing = false;  // the frontier level

  void Win() {
    passed = true;
    progressing = false;
  }
};

}  // namespace Kaveli::Quarn
