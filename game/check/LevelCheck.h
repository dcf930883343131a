#pragma once
// The checks `quarn check` makes of one level template, made again by the game before it plays a level: a
// level the checker would report is not played (it could leave the player waiting for a clip that never
// ends, a stage that never comes, an item that does nothing), and the coming-soon popup shows instead, as
// for a level that is not there. Each fault is logged with its file and JSON path, as the checker names it.

#include <set>
#include <string>

#include "game/check/LevelWiring.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace Kaveli::Quarn {

// Every skeleton in a loaded template starts with, and queues, animations its data has.
void CheckSkeletonPlayers(const engine::Object& root, const LevelWiringContext& context, ContentFaults& out);

// The wiring of a level template (LevelWiring.h) and its skeletons' animation names.
void CheckLevelTemplate(const engine::Object& root, const LevelWiringContext& context, ContentFaults& out);

// True when the level template at `path` ("LevelNormal/Level3") passes the checks, or cannot be loaded at
// all (which loading it reports as before). Otherwise logs one line per fault, "ERROR: the level
// 'LevelNormal/Level3' cannot be played: LevelNormal/Level3.json: children[4]...: ...", and returns false.
// `introIds` are the chapter introductions the game has.
bool LevelTemplateCanBePlayed(engine::Engine& engine, const std::string& path,
                              const std::set<int32_t>& introIds);

}  // namespace Kaveli::Quarn
