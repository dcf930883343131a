#pragma once
// Registers every component type the engine layer provides, for the content loader.

namespace engine {
class Registry;
void registerEngineComponents(Registry& registry);
}  // namespace engine
