#include "game/GameTypes.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/SoundController.h"
#include "game/core/CoreTypes.h"
#include "game/play/PlayTypes.h"
#include "game/room/GiftPopup.h"
#include "game/room/RoomTypes.h"
#include "game/ui/Menu.h"
#include "game/ui/ResultTypes.h"

namespace Kaveli::Quarn {

void registerGameComponents(engine::Registry& registry) {
  (void)registry;
  // One line per folder of game components:
  registerCoreComponents(registry);
  registerPlayComponents(registry);
  registerMenuComponents(registry);
  registerResultComponents(registry);
  registerGiftComponents(registry);
  registerSoundComponents(registry);
  registerRoomComponents(registry);
}

}  // namespace Kaveli::Quarn
