#pragma once
// The wiring of one level template, checked the way the stage flow will play it: the root carries the
// LevelController with its camera; eventStartCallStage starts stage 0; each passing clip leads to the stage
// with the next id (or, at the last stage, ends the level); every stage starts its own intro clip and offers
// items whose clips pass or fail, at least one passing; every clip's chain of steps reaches that clip's
// OnEndClip; every animation a step names is in its skeleton; a chapter introduction the level opens with
// exists. Each broken wire is one fault, named by the file and JSON path where it is written.

#include <cstdint>
#include <set>
#include <string>

#include "game/check/ContentFault.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace Kaveli::Quarn {

struct LevelWiringContext {
  const engine::ContentSources* sources = nullptr;  // where the template's parts are written
  std::string file;                                 // "LevelNormal/Level3.json", for parts the sources miss
  std::set<int32_t> introIds;                       // the Ids of the game manager's ListIntroConfig
  bool introIdsKnown = true;                        // false when the main scene did not load
};

void CheckLevelWiring(const engine::Object& root, const LevelWiringContext& context, ContentFaults& out);

// Where a part of a loaded template is written; the context's file and the object's path when the sources
// do not know it.
engine::SourceSpot NodeSpot(const LevelWiringContext& context, const engine::Object& object);
engine::SourceSpot FieldSpot(const LevelWiringContext& context, const engine::Component& component,
                             std::string_view field);

}  // namespace Kaveli::Quarn
