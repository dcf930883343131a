#pragma once
// Registers the room's components for the content loader.

#include "engine/reflect/Reflect.h"

namespace Kaveli::Quarn {

void registerRoomComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
