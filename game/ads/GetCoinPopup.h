#pragma once
// The get-coin offer: it opens over the room popup when the player taps a decor choice that costs more coins
// than they have, offers one rewarded video for coins and closes itself half a second after paying. Every
// "WatchAdForMoney" reward that arrives while it is open pays here.

#include "engine/core/Core.h"
#include "game/ads/AAdManager.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Text;
}

namespace Kaveli::Quarn {

class GetCoinPopup : public Popup {
  QUARN_COMPONENT(GetCoinPopup)
 public:
  static constexpr int SORTING_ORDER = 10;
  static constexpr float CLOSE_AFTER_REWARD = 0.5f;

  // ---- set in the scene ----
  engine::Handle<engine::Object> ContentGO;    // the panel, with a canvas group
  engine::Handle<engine::Object> buttonGetit;  // a video for coins
  engine::Handle<engine::ui::Text> txtAmount;  // "+200": what one video pays, from the configuration

  // ---- run time ----
  // A video paid out here, or the ready notice enabled the button; cleared when a video fails to show. Not
  // reset at opening.
  bool isclickAds = false;

  static void describe(engine::TypeBuilder<GetCoinPopup>& t);
  void onDisable() override;

  void OnOpen() override;
  void OnClose() override;
  void OnButtonGetCoinClick();
  void HandleClicked();

  void OnRewardAdsToGetMoney(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedAdsReady(const Ads::AAdManager& sender, const Ads::EventArgs& e);
  void OnRewardedShowFail(const Ads::AAdManager& sender, const Ads::EventArgs& e);
};

}  // namespace Kaveli::Quarn
