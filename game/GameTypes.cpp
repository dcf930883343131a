#include "game/GameTypes.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/SoundController.h"
#include "game/core/CoreTypes.h"
#include "game/play/LevelManager.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

void registerGameComponents(engine::Registry& registry) {
  (void)registry;
  // One line per folder of game components:
  registerCoreComponents(registry);
  registerLevelComponents(registry);
  registerMenuComponents(registry);
  registerSoundComponents(registry);
}

}  // namespace Kaveli::Quarn
