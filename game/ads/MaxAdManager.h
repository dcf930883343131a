#pragma once
// The one ad manager: rewarded videos per placement, the interstitial and banner units loaded at start-up,
// load failures retried with growing delays (2, 4, 8, 16, 32, then 64 s). Reached only through
// AdManagerFactory.

#include <cstdint>
#include <memory>
#include <string>

#include "game/ads/AAdManager.h"
#include "game/ads/AdSettings.h"

namespace engine {
class Engine;
class AdMediationClient;
class MainThreadQueue;
class ErrorLog;
struct AdNotice;
}  // namespace engine

namespace Kaveli::Quarn {
class FullscreenAdsShownEvent;
class FullscreenAdsHiddedEvent;
class BannerLoadedEvent;
}  // namespace Kaveli::Quarn

namespace Kaveli::Ads {

class MaxAdManager : public AAdManager {
 public:
  // `engine` provides the ad client, the main-thread queue, the error log and the settings file, read at
  // Init; null (or a missing ad client) leaves every ad unavailable.
  explicit MaxAdManager(engine::Engine* engine = nullptr) : engine_(engine) {}
  // Another engine (or none) drops the client of the old one: ads are unavailable until the next Init.
  void UseEngine(engine::Engine* engine);

  void Init(bool isProductionMode) override;
  bool IsInterstitialAdAvailable() override;
  bool IsRewardedVideoAvailable() override;
  bool IsBannerAvailable() override { return hasLoadedBanner; }
  void LoadInterstitialAd() override;
  void LoadRewardedVideoAd() override;
  void LoadBannerAd() override {}
  void DisplayBannerAd() override {}
  void HideBannerAd() override;
  engine::Rect GetBannerLayout() override;
  bool ShowInterstitialSuccess() override;
  bool ShowAdsToX2Coin() override { return ShowRewarded(VIEW_ADS_TO_X2_COIN, true); }
  bool ShowAdsToContinue() override { return ShowRewarded(VIEW_ADS_TO_CONTINUE, true); }
  bool ShowAdsToUnlockItemRoom() override { return ShowRewarded(VIEW_ADS_TO_UNLOCK_ITEM_ROOM, true); }
  bool ShowAdsToGetCoin() override { return ShowRewarded(VIEW_ADS_FOR_MONEY, true); }
  // The premium placement does not tell the hub that a full-screen ad covers the game.
  bool ShowAdsToPlayPremium() override { return ShowRewarded(VIEW_ADS_TO_PLAY_PREMIUM, false); }

  // The back-off delay after the n-th failure in a row, in milliseconds: 2^min(6, n) s.
  static int RetryDelayMs(int attempt);

  // State, for the runner's dump and for tests.
  int IntersRetryAttempt() const { return intersRetryAttempt; }
  int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
  const std::string& CurrentRewardedPlacement() const { return currentRewardedPlacement; }
  bool Initialised() const { return client_ != nullptr; }
  const AdSettings& Settings() const { return settings_; }

 private:
  bool ShowRewarded(const char* placement, bool tellHub);
  void Invoke(void (MaxAdManager::*action)(), int delayMs);

  // Client handlers.
  void OnSdkInitialized();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed();
  void OnInterstitialHidden();  // also failed to display
  void OnRewardedLoaded();
  void OnRewardedLoadFailed();
  void OnRewardedDisplayFailed();
  void OnRewardedDisplayed() {}
  void OnRewardedClicked() {}
  void OnRewardedHidden();
  void OnRewardedReward(const engine::AdNotice& notice);
  void OnBannerLoaded();
  void OnBannerLoadFailed();

  int32_t intersRetryAttempt = 0;
  int32_t rewardedRetryAttempt = 0;
  std::string currentRewardedPlacement;
  bool hasLoadedBanner = false;
  Quarn::FullscreenAdsShownEvent* adsShownEvent = nullptr;
  Quarn::FullscreenAdsHiddedEvent* adsHiddedEvent = nullptr;
  Quarn::BannerLoadedEvent* bannerLoadedEvent = nullptr;

  engine::Engine* engine_ = nullptr;
  engine::AdMediationClient* client_ = nullptr;  // set by a successful Init
  engine::MainThreadQueue* queue_ = nullptr;
  AdSettings settings_;
  std::shared_ptr<char> life_ =
      std::make_shared<char>();  // handed to the client's handlers as a weak reference
};

}  // namespace Kaveli::Ads
