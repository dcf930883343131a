/*
 * Shows and pays the coins of one rewarded video, taking the amount from the same configuration
 * field for both, so the label and the payment agree.
 */
#include "game/ads/VideoCoins.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ads/AAdManager.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"

namespace Kaveli::Quarn::VideoCoins {

using Analytics::GameAnalytics;

void ShowAmount(engine::ui::Text* text) {
  const auto* config = GameConfigManager::Instance();
  if (text && config) text->setText("+" + std::to_string(config->GameConfig().counVideoAdsOnGetMore));
}

bool Pay() {
  GameManager* gm = GameManager::instance.get();
  const auto* config = GameConfigManager::Instance();
  // Both are checked before anything changes, so a false return has sent no report either.
  if (!gm || !config) return false;
  gm->HandleUserCoinChanged(CoinChangeType::Earning, config->GameConfig().counVideoAdsOnGetMore);
  // The coins are already added here, so a dropped analytics report costs the player nothing.
  GameAnalytics::LogWatchAds(gm->GetLevelId(), Ads::AAdManager::VIEW_ADS_FOR_MONEY);
  GameAnalytics::SendRewardedTotalToAttribution(GameAnalytics::AF_AD_TYPE_VALUE_REWARDED);
  GameAnalytics::LogEventEarnSuccess(GameAnalytics::SUCCESS_ADS);
  return true;
}

}  // namespace Kaveli::Quarn::VideoCoins
