#include "game/GameTypes.h"

#include "engine/reflect/Reflect.h"

namespace Kaveli::Quarn {

void registerGameComponents(engine::Registry& registry) {
  (void)registry;
  // One line per folder of game components:
}

}  // namespace Kaveli::Quarn
