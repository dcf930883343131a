/*
 * Adds the room's components to the engine's registry in a single call.
 */
#include "game/room/RoomTypes.h"

#include "game/room/ItemRoomObject.h"
#include "game/room/ItemRoomValue.h"
#include "game/room/RoomDecorGo.h"
#include "game/room/RoomMainController.h"
#include "game/room/RoomPopup.h"
#include "game/room/WorldPointLabel.h"

namespace Kaveli::Quarn {

// A new room component needs its own add line here for the content loader to know it.
void registerRoomComponents(engine::Registry& registry) {
  registry.add<RoomMainController>();
  registry.add<RoomDecorGo>();
  registry.add<WorldPointLabel>();
  registry.add<RoomPopup>();
  registry.add<ItemRoomObject>();
  registry.add<ItemRoomValue>();
}

}  // namespace Kaveli::Quarn
