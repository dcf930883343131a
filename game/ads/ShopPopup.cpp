#include "game/ads/ShopPopup.h"

#include "engine/services/Reachability.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;
namespace fx = PopupFx;

namespace {
Ads::AAdManager& ads() {
  return Ads::AdManagerFactory::GetAdManager();
}

void ShowAmount(engine::ui::Text* text) {
  const auto* config = GameConfigManager::Instance();
  if (text && config) text->setText("+" + std::to_string(config->GameConfig().counVideoAdsOnGetMore));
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

  ShowAmount(txtAmount.get());

  fx::GrowAndFadeIn(*this, ContentGO.get(), 0.5f, engine::Ease::OutExpo, 0.25f, 0.25f);
  if (auto* canvas = object().getComponent<engine::ui::Canvas>()) canvas->sortingOrder = SORTING_ORDER;

  if (!engine::internetReachable(engine()))
    if (Menu* menu = Menu::instance.get()) menu->DisplayNotice(NO_INTERNET_NOTICE);
}

void ShopPopup::OnClose() {
  fx::ShrinkAndFadeOut(*this, ContentGO.get(), 0.25f, fx::CoinCounterInteractive);
}

void ShopPopup::OnButtonGetCoinClick() {
  const auto* gm = GameManager::instance.get();
  if (gm && gm->IsTestApp) return;
  ads().ShowAdsToGetCoin();
}

void ShopPopup::OnRewardAdsToGetMoney(const Ads::AAdManager&, const Ads::AdPlacement&) {
  GameManager* gm = GameManager::instance.get();
  const auto* config = GameConfigManager::Instance();
  if (!gm || !config) return;
  gm->HandleUserCoinChanged(CoinChangeType::Earning, config->GameConfig().counVideoAdsOnGetMore);
  GameAnalytics::LogWatchAds(gm->GetLevelId(), Ads::AAdManager::VIEW_ADS_FOR_MONEY);
  GameAnalytics::SendRewardedTotalToAttribution(GameAnalytics::AF_AD_TYPE_VALUE_REWARDED);
  GameAnalytics::LogEventEarnSuccess(GameAnalytics::SUCCESS_ADS);
}

void ShopPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  if (ads().IsRewardedVideoAvailable()) fx::SetInteractable(buttonGetit.get(), true);
}

}  // namespace Kaveli::Quarn
