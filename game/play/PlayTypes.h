#pragma once
// Registers the level-play component types for content.

#include "engine/reflect/Reflect.h"

namespace Kaveli::Quarn {
void registerPlayComponents(engine::Registry& registry);
}  // namespace Kaveli::Quarn
