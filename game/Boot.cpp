/*
 * Prepares an engine and then loads the main scene into it. Types, settings, sprite loading,
 * animation and tweens are set up before the template is loaded, so they are in place when its
 * objects enter the scene.
 */
#include "game/Boot.h"

#include <memory>

#include "engine/EngineTypes.h"
#include "engine/anim/SkeletonComponents.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/Tween.h"
#include "game/GameTypes.h"
#include "game/core/SectionSettings.h"

namespace Kaveli::Quarn {

void registerAllTypes(engine::Engine& engine) {
  engine::registerEngineComponents(engine.registry());
  registerGameComponents(engine.registry());
}

engine::Object* bootMainScene(engine::Engine& engine) {
  registerAllTypes(engine);
  auto* store = engine.service<engine::KeyValueStore>();
  if (!store) {
    engine.setService<engine::KeyValueStore>(std::make_shared<engine::MemoryStore>());
    // The store is read back from the engine, which shares its ownership, so the plain pointer
    // given to Bind outlives this block.
    store = engine.service<engine::KeyValueStore>();
    engine.log().write("No key-value store set: saved state lives in memory for this run");
  }
  SectionSettings::Bind(store, &engine.log());
  // A sprite loader that is already installed is kept.
  if (!engine.assets().hasLoader<engine::Sprite>()) engine::installSpriteLoader(engine);
  engine::installAnimation(engine);
  engine::installTweens(engine);
  // The scene template's children become the scene's root objects, so paths read "/Canvas/...".
  const engine::Object& main = engine.resources().loadTemplate(MAIN_SCENE);
  engine.scene().loadFrom(main);
  return &engine.scene().root();
}

}  // namespace Kaveli::Quarn
