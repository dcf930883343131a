/*
 * Joins the core's registrations in one call: configuration first, then the catalogues, then the
 * game manager.
 */
#include "game/core/CoreTypes.h"

#include "game/core/Catalogues.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"

namespace Kaveli::Quarn {

void registerCoreComponents(engine::Registry& registry) {
  registerConfigComponents(registry);
  registerCatalogueComponents(registry);
  registerGameManagerComponents(registry);
}

}  // namespace Kaveli::Quarn
