#include "game/GameTypes.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/SoundController.h"

namespace Kaveli::Quarn {

void registerGameComponents(engine::Registry& registry) {
  (void)registry;
  // One line per folder of game components:
  registerSoundComponents(registry);
}

}  // namespace Kaveli::Quarn
