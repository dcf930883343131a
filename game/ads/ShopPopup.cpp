/*
 * Runs a coin offer that can be repeated: opening subscribes to the ad manager's reward and ready
 * events, a tap asks for a video, and each reward pays through VideoCoins without closing the
 * popup. OnClose only starts the closing effect; the subscriptions last until onDisable, so a
 * reward that arrives before then still pays.
 */
#include "game/ads/ShopPopup.h"

#include "engine/services/Reachability.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/ads/VideoCoins.h"
#include "game/core/GameManager.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

namespace {
Ads::AAdManager& ads() {
  return Ads::AdManagerFactory::GetAdManager();
}
}  // namespace

void ShopPopup::describe(engine::TypeBuilder<ShopPopup>& t) {
  t.base<Popup>();
  t.field("ContentGO", &ShopPopup::ContentGO)
      .field("buttonGetit", &ShopPopup::buttonGetit)
      .field("txtAmount", &ShopPopup::txtAmount);
  t.op("OnButtonGetCoinClick", &ShopPopup::OnButtonGetCoinClick);
}

void ShopPopup::onDisable() {
  ads().RewardedAdsGetCoin.RemoveListener<&ShopPopup::OnRewardAdsToGetMoney>(this);
  ads().RewardedAdReady.RemoveListener<&ShopPopup::OnRewardedAdsReady>(this);
}

void ShopPopup::OnOpen() {
  Popup::OnOpen();
  // Once per opening: a second open while shown must not pay each reward twice.
  onDisable();
  ads().RewardedAdsGetCoin.AddListener<&ShopPopup::OnRewardAdsToGetMoney>(this);
  ads().RewardedAdReady.AddListener<&ShopPopup::OnRewardedAdsReady>(this);
  if (Menu* menu = Menu::instance.get()) menu->SetCoinMode(CoinMode::DisplayOnly);

  VideoCoins::ShowAmount(txtAmount.get());

  fx::GrowAndFadeIn(*this, ContentGO.get(), 0.5f, engine::Ease::OutExpo, 0.25f, 0.25f);
  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = SORTING_ORDER;

  // Only adds a notice: the popup opens without a connection too, and the button is left as it is.
  if (!engine::internetReachable(engine()))
    if (Menu* menu = Menu::instance.get()) menu->DisplayNotice(NO_INTERNET_NOTICE);
}

void ShopPopup::OnClose() {
  fx::ShrinkAndFadeOut(*this, ContentGO.get(), 0.25f, fx::CoinCounterInteractive);
}

void ShopPopup::OnButtonGetCoinClick() {
  const auto* gm = GameManager::instance.get();
  // In the test app the tap does nothing. A missing game manager does not block it.
  if (gm && gm->IsTestApp) return;
  ads().ShowAdsToGetCoin();
}

void ShopPopup::OnRewardAdsToGetMoney(const Ads::AAdManager&, const Ads::AdPlacement&) {
  // The result is not used, because nothing here is closed or disabled after a payout and the
  // player can go on to another video.
  VideoCoins::Pay();
}

void ShopPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  // Enables the button but never disables it; a tap while no video is ready ends in the ad
  // manager, which logs it and shows nothing.
  if (ads().IsRewardedVideoAvailable()) fx::SetInteractable(buttonGetit.get(), true);
}

}  // namespace Kaveli::Quarn
