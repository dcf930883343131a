#include "game/room/RoomTypes.h"

#include "game/room/RoomDecorGo.h"
#include "game/room/RoomMainController.h"
#include "game/room/WorldPointLabel.h"

namespace Kaveli::Quarn {

void registerRoomComponents(engine::Registry& registry) {
  registry.add<RoomMainController>();
  registry.add<RoomDecorGo>();
  registry.add<WorldPointLabel>();
}

}  // namespace Kaveli::Quarn
