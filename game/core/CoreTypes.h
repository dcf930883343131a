#pragma once
// Registers the component types of the game's core: the configuration manager, the catalogues, the game
// manager.

namespace engine {
class Registry;
}

namespace Kaveli::Quarn {
void registerCoreComponents(engine::Registry& registry);
}  // namespace Kaveli::Quarn
