#include "game/GameTypes.h"

#include "engine/reflect/Reflect.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/AdsTypes.h"
#include "game/analytics/GameAnalytics.h"
#include "game/audio/SoundController.h"
#include "game/core/CoreTypes.h"
#include "game/play/PlayTypes.h"
#include "game/room/GiftPopup.h"
#include "game/room/RoomTypes.h"
#include "game/ui/Menu.h"
#include "game/ui/ResultTypes.h"
#include "game/ui/SelectTypes.h"

namespace Kaveli::Quarn {

void registerGameComponents(engine::Registry& registry) {
  (void)registry;
  // One line per folder of game components:
  registerCoreComponents(registry);
  registerPlayComponents(registry);
  registerMenuComponents(registry);
  registerResultComponents(registry);
  registerSelectComponents(registry);
  registerGiftComponents(registry);
  registerSoundComponents(registry);
  registerRoomComponents(registry);
  registerCoinOfferComponents(registry);
  // Core starts analytics and ads and reports to analytics only through its hooks (game/core/ServiceHooks.h).
  Analytics::GameAnalytics::InstallCoreHooks();
  Ads::AdManagerFactory::InstallCoreHooks();
}

}  // namespace Kaveli::Quarn
