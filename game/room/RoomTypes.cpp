#include "game/room/RoomTypes.h"

#include "game/room/RoomDecorGo.h"
#include "game/room/RoomMainController.h"

namespace Kaveli::Quarn {

void registerRoomComponents(engine::Registry& registry) {
  registry.add<RoomMainController>();
  registry.add<RoomDecorGo>();
}

}  // namespace Kaveli::Quarn
