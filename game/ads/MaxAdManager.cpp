/*
 * Drives the ad client: Init reads the settings, registers handlers and starts the client, whose
 * notices then trigger loads, retries and the events that popups listen to. ShowRewarded stores
 * the placement, and OnRewardedReward picks the event from it when the reward arrives. client_ is
 * set only by a successful Init and cleared when the engine changes or Init starts over, so the
 * availability, load and show calls test it first. life_ is replaced at those same moments, which
 * silences handlers and delayed reloads left from before.
 */
#include "game/ads/MaxAdManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/services/MainThreadQueue.h"
#include "game/core/Events.h"

namespace Kaveli::Ads {

using engine::AdFormat;
using engine::AdNotice;
using engine::AdNoticeKind;

// The clamp bounds the shift: attempt 1 gives 2000 ms, 6 gives 64000 ms, and 7 or 100 still gives
// 64000, so a long run of failures cannot overflow the int.
int MaxAdManager::RetryDelayMs(int attempt) {
  const int exponent = std::clamp(attempt, 0, 6);
  return (1 << exponent) * 1000;
}

void MaxAdManager::UseEngine(engine::Engine* engine) {
  // Binding the same engine again must not drop a client that is already running.
  if (engine == engine_) return;
  engine_ = engine;
  // The old engine's client and queue may be gone with it; its notices and reloads are dropped.
  client_ = nullptr;
  queue_ = nullptr;
  hasLoadedBanner = false;
  // Handlers and delayed calls hold only weak references, so replacing the pointer frees the old
  // token and they all find it expired.
  life_ = std::make_shared<char>();
}

void MaxAdManager::Init(bool /*isProductionMode*/) {
  auto* client = engine_ ? engine_->service<engine::AdMediationClient>() : nullptr;
  auto* queue = engine_ ? engine_->service<engine::MainThreadQueue>() : nullptr;
  // Without this return a second Init would register the handlers again, and one reward notice
  // would raise its events twice.
  if (client && client == client_) return;  // already started on this client
  client_ = nullptr;
  queue_ = nullptr;
  hasLoadedBanner = false;
  life_ = std::make_shared<char>();  // notices and reloads meant for an earlier client are dropped
  if (!engine_) return;
  if (!client || !queue) {
    engine_->log().write("Ad client missing: rewarded videos are off for this run");
    return;
  }
  std::string error;
  if (!AdSettings::Load(engine_->resources(), settings_, error)) {
    engine_->log().write(error + "; the ad client is not started");
    return;
  }
  // Set only after the settings passed their check, so a non-null client_ also means that
  // settings_ holds checked values.
  client_ = client;
  queue_ = queue;

  // Every handler checks that this manager, started on this client, still lives.
  std::weak_ptr<char> life = life_;
  auto on = [this, life](AdFormat format, AdNoticeKind kind, void (MaxAdManager::*handler)()) {
    client_->addHandler(format, kind, [this, life, handler](const AdNotice&) {
      if (!life.expired()) (this->*handler)();
    });
  };

  // When the client is up, ask for both full-screen units at once.
  on(AdFormat::Interstitial, AdNoticeKind::Initialized, &MaxAdManager::OnSdkInitialized);
  // The Initialized handler has to be registered before initialize(), or a notice raised during
  // that call would be missed.
  client_->setSdkKey(settings_.MAX_SDK_KEY);
  client_->initialize();

  on(AdFormat::Interstitial, AdNoticeKind::Loaded, &MaxAdManager::OnInterstitialLoaded);
  on(AdFormat::Interstitial, AdNoticeKind::LoadFailed, &MaxAdManager::OnInterstitialLoadFailed);
  // Failing to display shares the handler for hiding: either way no ad is on screen and the next
  // one must be loaded.
  on(AdFormat::Interstitial, AdNoticeKind::DisplayFailed, &MaxAdManager::OnInterstitialHidden);
  on(AdFormat::Interstitial, AdNoticeKind::Hidden, &MaxAdManager::OnInterstitialHidden);

  on(AdFormat::Rewarded, AdNoticeKind::Loaded, &MaxAdManager::OnRewardedLoaded);
  on(AdFormat::Rewarded, AdNoticeKind::LoadFailed, &MaxAdManager::OnRewardedLoadFailed);
  on(AdFormat::Rewarded, AdNoticeKind::DisplayFailed, &MaxAdManager::OnRewardedDisplayFailed);
  on(AdFormat::Rewarded, AdNoticeKind::Displayed, &MaxAdManager::OnRewardedDisplayed);
  on(AdFormat::Rewarded, AdNoticeKind::Clicked, &MaxAdManager::OnRewardedClicked);
  on(AdFormat::Rewarded, AdNoticeKind::Hidden, &MaxAdManager::OnRewardedHidden);
  client_->addHandler(AdFormat::Rewarded, AdNoticeKind::RewardReceived, [this, life](const AdNotice& n) {
    if (!life.expired()) OnRewardedReward(n);
  });

  client_->createBanner(settings_.MAX_BANNER_AD_UNIT_ID, engine::BannerPosition::BottomCenter);
  client_->setBannerBackgroundColor(settings_.MAX_BANNER_AD_UNIT_ID, engine::Color{0.5f, 0.5f, 0.5f, 1});
  on(AdFormat::Banner, AdNoticeKind::Loaded, &MaxAdManager::OnBannerLoaded);
  on(AdFormat::Banner, AdNoticeKind::LoadFailed, &MaxAdManager::OnBannerLoadFailed);

  // These stay null until an Init gets this far, which is why each dispatch tests its pointer.
  adsShownEvent = &Quarn::Signals::Get<Quarn::FullscreenAdsShownEvent>();
  adsHiddedEvent = &Quarn::Signals::Get<Quarn::FullscreenAdsHiddedEvent>();
  bannerLoadedEvent = &Quarn::Signals::Get<Quarn::BannerLoadedEvent>();
}

// ---- availability and loading ----

bool MaxAdManager::IsInterstitialAdAvailable() {
  return client_ && client_->isAdReady(AdFormat::Interstitial, settings_.MAX_INTERSTITIAL_AD_UNIT_ID);
}

bool MaxAdManager::IsRewardedVideoAvailable() {
  return client_ && client_->isAdReady(AdFormat::Rewarded, settings_.MAX_REWARDED_AD_UNIT_ID);
}

void MaxAdManager::LoadInterstitialAd() {
  if (client_ && !IsInterstitialAdAvailable())
    client_->loadAd(AdFormat::Interstitial, settings_.MAX_INTERSTITIAL_AD_UNIT_ID);
}

void MaxAdManager::LoadRewardedVideoAd() {
  if (client_ && !IsRewardedVideoAvailable())
    client_->loadAd(AdFormat::Rewarded, settings_.MAX_REWARDED_AD_UNIT_ID);
}

void MaxAdManager::HideBannerAd() {
  if (client_) client_->hideBanner(settings_.MAX_BANNER_AD_UNIT_ID);
}

engine::Rect MaxAdManager::GetBannerLayout() {
  return client_ ? client_->bannerLayout(settings_.MAX_BANNER_AD_UNIT_ID) : engine::Rect{};
}

// ---- showing ----

bool MaxAdManager::ShowInterstitialSuccess() {
  if (IsInterstitialAdAvailable()) {
    client_->showAd(AdFormat::Interstitial, settings_.MAX_INTERSTITIAL_AD_UNIT_ID);
    if (adsShownEvent) adsShownEvent->Dispatch();
    return true;
  }
  // Nothing is shown this time, but a load is started so that a later call can succeed.
  if (engine_) engine_->log().write("Interstitial ad is not loaded.");
  LoadInterstitialAd();
  return false;
}

bool MaxAdManager::ShowRewarded(const char* placement, bool tellHub) {
  // Unlike the interstitial, a refused video starts no load here; the start-up load, the retries
  // and the reload after each showing supply the next one.
  if (!IsRewardedVideoAvailable()) {
    if (engine_) engine_->log().write("Rewarded video is not loaded.");
    return false;
  }
  // Stored before showAd, because the reward notice is matched against it. It keeps its value
  // until the next video is shown.
  currentRewardedPlacement = placement;
  client_->showAd(AdFormat::Rewarded, settings_.MAX_REWARDED_AD_UNIT_ID);
  if (tellHub && adsShownEvent) adsShownEvent->Dispatch();
  return true;
}

// ---- delayed calls ----

void MaxAdManager::Invoke(void (MaxAdManager::*action)(), int delayMs) {
  if (!queue_) return;
  std::weak_ptr<char> life = life_;
  // The delay is passed on in seconds: 4000 ms becomes 4.0. Dividing by a double keeps fractions
  // of a second.
  queue_->postAfter(delayMs / 1000.0, [this, life, action] {
    if (life.expired()) return;
    try {
      (this->*action)();
    } catch (...) {
      // A failed reload is dropped; the next failure notice starts another.
    }
  });
}

// ---- client handlers ----

void MaxAdManager::OnSdkInitialized() {
  client_->loadAd(AdFormat::Interstitial, settings_.MAX_INTERSTITIAL_AD_UNIT_ID);
  client_->loadAd(AdFormat::Rewarded, settings_.MAX_REWARDED_AD_UNIT_ID);
}

void MaxAdManager::OnInterstitialLoaded() {
  // Back to 1, not 0: the next failure raises it to 2 and waits 4 s, while a first failure before
  // any load waits 2 s.
  intersRetryAttempt = 1;
}

void MaxAdManager::OnInterstitialLoadFailed() {
  ++intersRetryAttempt;
  // If the delayed load fails too, its notice leads back here with a higher count, so the waits
  // double up to the limit. The load does nothing if an ad has become ready meanwhile.
  Invoke(&MaxAdManager::LoadInterstitialAd, RetryDelayMs(intersRetryAttempt));
}

void MaxAdManager::OnInterstitialHidden() {
  LoadInterstitialAd();
  if (adsHiddedEvent) adsHiddedEvent->Dispatch();
}

void MaxAdManager::OnRewardedLoaded() {
  rewardedRetryAttempt = 1;
  // A video is ready: the popups waiting for one enable their video buttons.
  OnRewardedAdReady();
}

void MaxAdManager::OnRewardedLoadFailed() {
  ++rewardedRetryAttempt;
  Invoke(&MaxAdManager::LoadRewardedVideoAd, RetryDelayMs(rewardedRetryAttempt));
}

void MaxAdManager::OnRewardedDisplayFailed() {
  // Asks for the next video at once; the growing delay applies only to failed loads.
  LoadRewardedVideoAd();
  if (adsHiddedEvent) adsHiddedEvent->Dispatch();
  OnRewardedAdShowFailed();
}

void MaxAdManager::OnRewardedHidden() {
  LoadRewardedVideoAd();
  if (adsHiddedEvent) adsHiddedEvent->Dispatch();
  // Hiding says nothing about a reward, which comes with its own notice in OnRewardedReward.
  OnRewardedAdDismissed();
}

void MaxAdManager::OnRewardedReward(const AdNotice& notice) {
  // Holds its own copy of the placement name, so the count event below still gets the right one if
  // a listener starts another video and changes currentRewardedPlacement.
  const AdPlacement placement(currentRewardedPlacement, notice.reward.label, notice.reward.amount);
  const std::string& p = currentRewardedPlacement;
  if (p == VIEW_ADS_TO_CONTINUE)
    OnRewardedAdsContinue(placement);
  else if (p == VIEW_ADS_TO_X2_COIN)
    OnRewardedAdsX2Coin(placement);
  else if (p == VIEW_ADS_TO_UNLOCK_ITEM_ROOM)
    OnRewardedAdsUnlockItemRoom(placement);
  else if (p == VIEW_ADS_FOR_MONEY)
    OnRewardedAdsGetCoin(placement);
  else if (p == VIEW_ADS_TO_PLAY_PREMIUM)
    OnRewardedAdsPlayPremium(placement);
  // Raised for each reward after the placement's own event, also when no branch matched.
  OnRewardedForCount(placement);
}

void MaxAdManager::OnBannerLoaded() {
  hasLoadedBanner = true;
  if (bannerLoadedEvent) bannerLoadedEvent->Dispatch();
}

void MaxAdManager::OnBannerLoadFailed() {
  // IsBannerAvailable answers from this flag, so a failure turns it false even after an earlier
  // success. No retry is scheduled here, unlike for the other two formats.
  hasLoadedBanner = false;
}

}  // namespace Kaveli::Ads
