#pragma once
// `quarn check --play`: every level is played headless in the real main scene, once through its passing
// items to WinEvent and once into a failing item to LoseEvent (passing the stages before the first that
// offers one), as a player would: the chapter introduction dismissed, each item picked on its button a moment
// after the stage offers them. Each stage must offer its items, and each picked clip lead on, within a bound
// of game time; frames are stepped at the fixed 1/60 s, never slept, so forty levels play in seconds.
//
// A level that stops on the way is a fault named by the stage or the clip where it stopped; so is an error
// the game logs while a level plays, and a level that offers no failing item anywhere (it can never be lost).

#include <vector>

#include "game/check/ContentCheck.h"

namespace engine {
class Engine;
}

namespace Kaveli::Quarn {

struct PlayBounds {
  double stageSeconds = 60;  // game seconds a stage may take to offer its items, and a picked clip to lead on
};

// Boots the main scene in `engine` (made by PrepareCheckEngine, no scene loaded yet) over a store in memory
// of a returning player, then plays `levels` in order. The saved settings stay bound to that store for as
// long as the engine runs.
ContentFaults PlayLevels(engine::Engine& engine, const std::vector<LevelRef>& levels, PlayBounds bounds = {});

}  // namespace Kaveli::Quarn
