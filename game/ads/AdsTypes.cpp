/*
 * Adds ShopPopup and GetCoinPopup to the registry that the caller passes in.
 */
#include "game/ads/AdsTypes.h"

#include "game/ads/GetCoinPopup.h"
#include "game/ads/ShopPopup.h"

namespace Kaveli::Quarn {

void registerCoinOfferComponents(engine::Registry& registry) {
  registry.add<ShopPopup>();
  registry.add<GetCoinPopup>();
}

}  // namespace Kaveli::Quarn
