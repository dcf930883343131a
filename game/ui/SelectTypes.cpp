/*
 * Adds the component types of level selection and the premium stories to the registry, popups and
 * their items alike, so that the engine knows them.
 */
#include "game/ui/SelectTypes.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/ItemGroupLevel.h"
#include "game/ui/ItemLevel.h"
#include "game/ui/ItemPremium.h"
#include "game/ui/LevelPopup.h"
#include "game/ui/PremiumPopup.h"
#include "game/ui/WinPremiumPopup.h"

namespace Kaveli::Quarn {

void registerSelectComponents(engine::Registry& registry) {
  registry.add<LevelPopup>();
  registry.add<ItemLevel>();
  registry.add<ItemGroupLevel>();
  registry.add<PremiumPopup>();
  registry.add<ItemPremium>();
  registry.add<WinPremiumPopup>();
}

}  // namespace Kaveli::Quarn
