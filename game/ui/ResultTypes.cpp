/*
 * Adds the component types of the popups belonging to a level's end to the registry, so that the
 * engine knows them.
 */
#include "game/ui/ResultTypes.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/FailPopup.h"
#include "game/ui/RatingPopup.h"
#include "game/ui/UnlockPremiumPopup.h"
#include "game/ui/WinPopup.h"

namespace Kaveli::Quarn {

void registerResultComponents(engine::Registry& registry) {
  registry.add<WinPopup>();
  registry.add<FailPopup>();
  registry.add<RatingPopup>();
  registry.add<UnlockPremiumPopup>();
}

}  // namespace Kaveli::Quarn
