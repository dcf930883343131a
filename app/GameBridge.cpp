// The game seam: type registration and the main scene, through the game's own start-up.

#include "app/AutomationProbe.h"
#include "app/Bridges.h"
#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "game/Boot.h"

namespace quarn_app {

void registerTypes(engine::Engine& engine) {
  Kaveli::Quarn::registerAllTypes(engine);
  registerAutomationProbe(engine.registry());
}

const char* mainScenePath() {
  return Kaveli::Quarn::MAIN_SCENE;
}

bool loadMainScene(engine::Engine& engine,
                   const std::function<bool(engine::Object& prototype, std::string& error)>& beforeStart,
                   std::string& error) {
  auto& resources = engine.resources();
  if (!resources.exists(mainScenePath())) {
    error = "no main scene '" + std::string(mainScenePath()) + "' under " + resources.root().string();
    return false;
  }
  try {
    // The template is parsed once and kept; the game's start-up instantiates this same prototype, so what is
    // set on it here is what every component is created from.
    // Sprites and skeletons load while the template is read (characters nest in the main scene's templates).
    if (!engine.assets().hasLoader<engine::Sprite>()) engine::installSpriteLoader(engine);
    engine::installAnimation(engine);
    auto& prototype = const_cast<engine::Object&>(resources.loadTemplate(mainScenePath()));
    if (beforeStart && !beforeStart(prototype, error)) return false;
    if (!Kaveli::Quarn::bootMainScene(engine)) {
      error = "the main scene did not load";
      return false;
    }
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

}  // namespace quarn_app
