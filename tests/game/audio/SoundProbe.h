#pragma once
// What the game's sound controller is playing now, for tests that check a screen's sounds.

#include <string>

#include "engine/audio/Audio.h"
#include "game/audio/SoundController.h"

namespace quarn_test {

// How many of the sound controller's effect sources are playing this clip now.
inline int effectsPlaying(const std::string& clip) {
  int n = 0;
  if (auto* sound = Kaveli::Quarn::SoundController::instance)
    for (const auto& source : sound->EffectSources())
      if (source && source->isPlaying() && source->clip.path == clip) ++n;
  return n;
}

}  // namespace quarn_test
