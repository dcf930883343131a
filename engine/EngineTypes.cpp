#include "engine/EngineTypes.h"

#include "engine/reflect/Reflect.h"

namespace engine {

void registerEngineComponents(Registry& registry) {
  (void)registry;
  // One line per folder of engine components:
}

}  // namespace engine
