#pragma once
// The content checker (`quarn check`): reads the whole content folder the way the game will and lists every
// fault a designer can fix there, each naming its file and JSON path:
//   - every template, skeleton, catalogue and setting loads (an unknown field, a dangling reference, a
//     callback to a missing target or operation, a missing sprite or sound are load errors);
//   - every level is wired to play through (game/check/LevelWiring.h); every normal level has its picture
//     "ImageLevel/<n>", the levels run from 1 without a gap, and every premium level is listed by a story and
//     every story's level ids have their templates;
//   - every animation a skeleton component starts with or queues is in its skeleton;
//   - the configuration values the game divides by are positive and there is a chapter name per chapter;
//   - the win popup has a portrait for every block of ten levels and the calendar animations it plays, every
//     template the game copies by name (buttons, pages, the flying coin, the room) exists, and the sound
//     controller has a clip for every sound the game plays.
//
// The engine must be made for this (PrepareCheckEngine), over the content folder to check.

#include <string>
#include <vector>

#include "game/check/ContentFault.h"

namespace engine {
class Engine;
}

namespace Kaveli::Quarn {

// A level template found in the content folder.
struct LevelRef {
  std::string path;  // "LevelNormal/Level3", "LevelPremium/Level2"
  bool premium = false;
  int number = 0;  // the level number (normal) or the level id (premium)
};

struct ContentCheckReport {
  ContentFaults faults;
  std::vector<LevelRef> levels;  // normal levels by number, then premium levels by id
  int files = 0;                 // content files read
};

// Registers the game's types, installs the headless presentation (sprites, sounds, fonts), skeletons and
// tweens, and keeps the sources of every template read, so that faults can be named.
void PrepareCheckEngine(engine::Engine& engine);

ContentCheckReport CheckContent(engine::Engine& engine);

}  // namespace Kaveli::Quarn
