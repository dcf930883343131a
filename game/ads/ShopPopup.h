#pragma once
// The shop, opened from the coin counter of the home view: one offer, a rewarded video for coins, which the
// player may take again and again while the shop stays open. The counter shows the balance but cannot be
// tapped meanwhile. Every "WatchAdForMoney" reward that arrives while the shop is open pays here.

#include "engine/core/Core.h"
#include "game/ads/AAdManager.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Text;
}

namespace Kaveli::Quarn {

class ShopPopup : public Popup {
  QUARN_COMPONENT(ShopPopup)
 public:
  static constexpr int SORTING_ORDER = 5;
  static constexpr const char* NO_INTERNET_NOTICE =
      "Please check your internet connection to access this function!";

  // ---- set in the scene ----
  engine::Handle<engine::Object> ContentGO;    // the panel, with a canvas group
  engine::Handle<engine::Object> buttonGetit;  // a video for coins
  engine::Handle<engine::ui::Text> txtAmount;  // "+200": what one video pays, from the configuration

  static void describe(engine::TypeBuilder<ShopPopup>& t);
  void onDisable() override;

  void OnOpen() override;
  void OnClose() override;
  void OnButtonGetCoinClick();

  void OnRewardAdsToGetMoney(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedAdsReady(const Ads::AAdManager& sender, const Ads::EventArgs& e);
};

}  // namespace Kaveli::Quarn
