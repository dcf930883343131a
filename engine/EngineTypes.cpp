/*
 * Gathers the engine layer's component types in one registry: the single entry point hands the
 * same Registry to each folder's own registration function, so a folder's new component is added
 * there, not here.
 */
#include "engine/EngineTypes.h"

#include "engine/anim/SkeletonComponents.h"
#include "engine/audio/Audio.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Review.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Ui.h"

namespace engine {

void registerEngineComponents(Registry& registry) {
  (void)registry;
  // One line per folder of engine components:
  registerRenderComponents(registry);
  ui::registerUiComponents(registry);
  registerAudioComponents(registry);
  registerAnimComponents(registry);
  registerTweenComponents(registry);
  registerServiceComponents(registry);
}

}  // namespace engine
