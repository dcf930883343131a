#pragma once
// The gift popup: after some won levels it offers one decor choice, chosen by the win popup. In its normal
// form the player gets it for a rewarded video or lets it go with the lose-it button, which comes after a
// pause; in its tutorial form (the first gift) the player simply takes the tutorial choice, and the decor
// tutorial starts in the room.
//
// While shown it hears every decor-placement reward and every failed video, whichever popup asked for the
// video: the premium unlock offer can be up at the same time, and a reward earned there gives this gift too.

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/ads/AAdManager.h"
#include "game/core/SavedRecords.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Image;
}

namespace Kaveli::Quarn {

class GiftPopup : public Popup {
  QUARN_COMPONENT(GiftPopup)
 public:
  // ---- set in the interface editor; each part carries a canvas group ----
  engine::Handle<engine::Object> TextTitle;
  engine::Handle<engine::ui::Image> ImageGift;
  engine::Handle<engine::Object> buttonVideoAds;  // the gift for a video
  engine::Handle<engine::Object> buttonLoseIt;    // no, thanks
  engine::Handle<engine::Object> txtBelowTips;
  engine::Handle<engine::Object> buttonGetIt;  // tutorial form: take it
  engine::Handle<engine::Object> imageHand;    // tutorial form: the pointing hand

  // ---- run time ----
  int32_t idObj = 0;  // the gifted choice, written by the win popup
  int32_t idValue = 0;
  bool isClickReward = false;  // a test build closed the popup from the video button
  engine::Tween tweener;       // the video button's pulse

  static void describe(engine::TypeBuilder<GiftPopup>& t);
  void onEnable() override;
  void onDisable() override;

  void OnOpen() override;
  void OnOpenTutorialGift();
  void OnClose() override;
  void OnWatchVideoContinueButtonClick();
  void HandleClicked();
  void OnButtonClickGetIt();

  void OnRewardAdsUnlockItem(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedShowFail(const Ads::AAdManager& sender, const Ads::EventArgs& e);
  void OnRewardedAdsReady(const Ads::AAdManager& sender, const Ads::EventArgs& e);

 private:
  // What both forms share: the title falls in and the gift picture follows half a second later.
  void OpenCommon(bool normalForm);
  // The choice (idObj, idValue) of the saved room, or null.
  const RoomValue* GiftedChoice() const;
};

void registerGiftComponents(engine::Registry& registry);

}  // namespace Kaveli::Quarn
