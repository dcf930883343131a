#pragma once
// Start-up of the game on an engine, shared by the app and the tests: the component types, the store binding,
// the asset loaders the content needs, and the main scene.

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace Kaveli::Quarn {

inline constexpr const char* MAIN_SCENE = "Scenes/Main";

// Registers every engine and game component type on the engine's registry.
void registerAllTypes(engine::Engine& engine);

// Registers the types, binds the saved settings to the engine's key-value store (a store in memory when the
// app set none), makes sure sprites can be loaded, then loads the main scene: each child of its template
// becomes a root object of the scene. Returns the scene's root; throws engine::ContentError when the scene
// does not load.
engine::Object* bootMainScene(engine::Engine& engine);

}  // namespace Kaveli::Quarn
