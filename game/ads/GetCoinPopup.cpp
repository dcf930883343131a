/*
 * Runs a coin offer that closes after paying: opening subscribes to the ad manager's reward, ready
 * and show-failed events, the button asks for a video, and the reward event pays and schedules the
 * close. Payment hangs on the event and not on the tap, so a request that shows no video pays
 * nothing.
 */
#include "game/ads/GetCoinPopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/VideoCoins.h"
#include "game/core/GameManager.h"
#include "game/core/TaskUtil.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

namespace {
Ads::AAdManager& ads() {
  return Ads::AdManagerFactory::GetAdManager();
}
}  // namespace

void GetCoinPopup::describe(engine::TypeBuilder<GetCoinPopup>& t) {
  t.base<Popup>();
  t.field("ContentGO", &GetCoinPopup::ContentGO)
      .field("buttonGetit", &GetCoinPopup::buttonGetit)
      .field("txtAmount", &GetCoinPopup::txtAmount);
  t.runtime("isclickAds", &GetCoinPopup::isclickAds);
  t.op("OnButtonGetCoinClick", &GetCoinPopup::OnButtonGetCoinClick)
      .op("HandleClicked", &GetCoinPopup::HandleClicked);
}

void GetCoinPopup::onDisable() {
  ads().RewardedAdsGetCoin.RemoveListener<&GetCoinPopup::OnRewardAdsToGetMoney>(this);
  ads().RewardedAdReady.RemoveListener<&GetCoinPopup::OnRewardedAdsReady>(this);
  ads().RewardedAdShowFailed.RemoveListener<&GetCoinPopup::OnRewardedShowFail>(this);
}

void GetCoinPopup::OnOpen() {
  Popup::OnOpen();
  // Once per opening: a second open while shown must not pay each reward twice.
  onDisable();
  ads().RewardedAdsGetCoin.AddListener<&GetCoinPopup::OnRewardAdsToGetMoney>(this);
  ads().RewardedAdReady.AddListener<&GetCoinPopup::OnRewardedAdsReady>(this);
  ads().RewardedAdShowFailed.AddListener<&GetCoinPopup::OnRewardedShowFail>(this);
  // The button starts enabled only if a video is ready now; otherwise OnRewardedAdsReady enables
  // it later.
  fx::SetInteractable(buttonGetit.get(), ads().IsRewardedVideoAvailable());

  VideoCoins::ShowAmount(txtAmount.get());

  fx::GrowAndFadeIn(*this, ContentGO.get(), 0.25f, engine::Ease::OutBack, 0.125f, 0);
  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = SORTING_ORDER;
}

void GetCoinPopup::OnClose() {
  fx::ShrinkAndFadeOut(*this, ContentGO.get(), 0.125f);
}

void GetCoinPopup::OnButtonGetCoinClick() {
  // Only this handler tests for the test app. HandleClicked is registered as an op of its own and
  // asks for a video regardless. With no game manager the tap goes through.
  const auto* gm = GameManager::instance.get();
  if (gm && gm->IsTestApp) return;
  HandleClicked();
}

void GetCoinPopup::HandleClicked() {
  ads().ShowAdsToGetCoin();
}

void GetCoinPopup::OnRewardAdsToGetMoney(const Ads::AAdManager&, const Ads::AdPlacement&) {
  // When Pay returns false, the popup stays open and both the flag and the button keep their
  // state.
  if (!VideoCoins::Pay()) return;
  isclickAds = true;
  fx::SetInteractable(buttonGetit.get(), false);
  TaskUtil::Schedule(
      *this, [this] { OnClose(); }, CLOSE_AFTER_REWARD);
}

void GetCoinPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  // After a payout the flag is true, so the notice for the next loaded video cannot enable the
  // button again in the half second before the popup closes.
  if (isclickAds || !ads().IsRewardedVideoAvailable()) return;
  isclickAds = true;
  fx::SetInteractable(buttonGetit.get(), true);
}

void GetCoinPopup::OnRewardedShowFail(const Ads::AAdManager&, const Ads::EventArgs&) {
  // Lets a later ready notice pass the guard in OnRewardedAdsReady.
  isclickAds = false;
}

}  // namespace Kaveli::Quarn
