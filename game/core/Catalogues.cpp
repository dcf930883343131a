/*
 * Registers the two catalogues that are scene components, for decor and premium stories.
 */
#include "game/core/Catalogues.h"

namespace Kaveli::Quarn {

void registerCatalogueComponents(engine::Registry& registry) {
  registry.add<RoomData>();
  registry.add<PremiumData>();
}

}  // namespace Kaveli::Quarn
