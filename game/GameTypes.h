#pragma once
// Registers every component type of the game, for the content loader.

namespace engine {
class Registry;
}

namespace Kaveli::Quarn {
void registerGameComponents(engine::Registry& registry);
}  // namespace Kaveli::Quarn
