#pragma once
// The ad manager: the game's single gateway to the ad mediation client. Popups ask it to show a rewarded
// video for a placement and hear the outcome through its events; the hub hears when a full-screen ad covers
// the game (FullscreenAdsShownEvent) and when it is gone (FullscreenAdsHiddedEvent).
//
//   auto& ads = AdManagerFactory::GetAdManager();
//   ads.RewardedAdsGetCoin.AddListener<&GetCoinPopup::OnRewarded>(this);      // when the popup is enabled
//   ads.RewardedAdsGetCoin.RemoveListener<&GetCoinPopup::OnRewarded>(this);   // when it is disabled
//   if (!ads.ShowAdsToGetCoin()) ...                                          // no video ready
//
// A handler is (receiver, member operation taking (const AAdManager& sender, const Args& e)). Handlers of a
// destroyed component are skipped. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/ads/AdPlacement.h"
#include "game/core/Signals.h"

namespace Kaveli::Ads {

class AAdManager;

// A multicast event of the ad manager. Adding or removing swaps in a new list, so a raise in progress calls
// the list it started with.
template <class Args>
class AdEvent {
 public:
  using HandlerType = Quarn::Handler<const AAdManager&, const Args&>;

  void AddListener(const HandlerType& handler) {
    if (handler.empty()) return;
    auto next = std::make_shared<List>();
    if (list_) next->reserve(list_->size() + 1);
    if (list_)
      for (auto& h : *list_)
        if (h.alive()) next->push_back(h);
    next->push_back(handler);
    list_ = std::move(next);
  }
  template <auto Op, class C>
  void AddListener(C* receiver) {
    AddListener(HandlerType::template Of<Op>(receiver));
  }
  template <auto Fn>
  void AddListener() {
    AddListener(HandlerType::template Of<Fn>());
  }

  // Removes the most recent subscription equal to the handler; nothing when there is none.
  void RemoveListener(const HandlerType& handler) {
    if (!list_) return;
    for (size_t i = list_->size(); i-- > 0;) {
      if (!((*list_)[i] == handler)) continue;
      auto next = std::make_shared<List>();
      for (size_t j = 0; j < list_->size(); ++j)
        if (j != i && (*list_)[j].alive()) next->push_back((*list_)[j]);
      list_ = next->empty() ? nullptr : std::move(next);
      return;
    }
  }
  template <auto Op, class C>
  void RemoveListener(C* receiver) {
    RemoveListener(HandlerType::template Of<Op>(receiver));
  }
  template <auto Fn>
  void RemoveListener() {
    RemoveListener(HandlerType::template Of<Fn>());
  }

  int ListenerCount() const {
    int n = 0;
    if (list_)
      for (auto& h : *list_) n += h.alive() ? 1 : 0;
    return n;
  }

  // Calls every handler subscribed now, in subscription order.
  void Invoke(const AAdManager& sender, const Args& e) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (auto& h : *snapshot) h(sender, e);
  }

 private:
  using List = std::vector<HandlerType>;
  std::shared_ptr<const List> list_;
};

class AAdManager {
 public:
  // Placement names. Analytics turns them into place numbers.
  static constexpr const char* VIEW_ADS_TO_CONTINUE = "ViewAdsToContinue";
  static constexpr const char* VIEW_ADS_TO_X2_COIN = "DefaultRewardedVideo";
  static constexpr const char* VIEW_ADS_TO_UNLOCK_ITEM_ROOM = "WatchAdToDecor";
  static constexpr const char* VIEW_ADS_FOR_MONEY = "WatchAdForMoney";
  static constexpr const char* VIEW_ADS_TO_PLAY_PREMIUM = "WatchAdToPlayPremium";

  AAdManager() = default;
  AAdManager(const AAdManager&) = delete;
  AAdManager& operator=(const AAdManager&) = delete;
  virtual ~AAdManager() = default;

  // ---- events ----
  AdEvent<EventArgs> InterstitialAdReady;
  AdEvent<EventArgs> InterstitialAdNotAvailable;
  AdEvent<EventArgs> InterstitialAdOpening;
  AdEvent<EventArgs> InterstitialAdShowFailed;
  AdEvent<EventArgs> InterstitialAdShowSucceeded;
  AdEvent<EventArgs> InterstitialAdClosed;
  AdEvent<EventArgs> RewardedAdReady;
  AdEvent<EventArgs> RewardedAdShowFailed;
  AdEvent<EventArgs> RewardedAdOpened;
  AdEvent<EventArgs> RewardedAdDismissed;
  AdEvent<AdPlacement> RewardedForCount;
  AdEvent<AdPlacement> RewardedAdsContinue;
  AdEvent<AdPlacement> RewardedAdsToX2Coin;
  AdEvent<AdPlacement> RewardedAdsUnlockItemRoom;
  AdEvent<AdPlacement> RewardedAdsGetCoin;
  AdEvent<AdPlacement> RewardedAdsPlayPremium;

  // ---- operations ----
  // Start-up, once, from the game manager. The flag has no effect on the one implementation.
  virtual void Init(bool isProductionMode) = 0;
  virtual bool IsInterstitialAdAvailable() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual bool IsBannerAvailable() = 0;
  virtual void LoadInterstitialAd() = 0;
  virtual void LoadRewardedVideoAd() = 0;
  virtual void LoadBannerAd() = 0;
  virtual void DisplayBannerAd() = 0;
  virtual void HideBannerAd() = 0;
  // The banner's rectangle in screen pixels (origin lower left), as the client reports it.
  virtual engine::Rect GetBannerLayout() = 0;
  virtual bool ShowInterstitialSuccess() = 0;
  // Rewarded videos per placement: true when the video is being shown, false when none was ready.
  virtual bool ShowAdsToX2Coin() = 0;
  virtual bool ShowAdsToContinue() = 0;
  virtual bool ShowAdsToUnlockItemRoom() = 0;
  virtual bool ShowAdsToGetCoin() = 0;
  virtual bool ShowAdsToPlayPremium() = 0;

 protected:
  // ---- raisers: each calls its event's handlers in subscription order ----
  virtual void OnInterstitialAdReady() { InterstitialAdReady.Invoke(*this, EventArgs::Empty); }
  virtual void OnInterstitialAdNotAvailable() { InterstitialAdNotAvailable.Invoke(*this, EventArgs::Empty); }
  virtual void OnInterstitialAdOpening() { InterstitialAdOpening.Invoke(*this, EventArgs::Empty); }
  virtual void OnInterstitialAdShowFailed() { InterstitialAdShowFailed.Invoke(*this, EventArgs::Empty); }
  virtual void OnInterstitialAdShowSucceeded() {
    InterstitialAdShowSucceeded.Invoke(*this, EventArgs::Empty);
  }
  virtual void OnInterstitialAdClosed() { InterstitialAdClosed.Invoke(*this, EventArgs::Empty); }
  virtual void OnRewardedAdReady() { RewardedAdReady.Invoke(*this, EventArgs::Empty); }
  virtual void OnRewardedAdShowFailed() { RewardedAdShowFailed.Invoke(*this, EventArgs::Empty); }
  virtual void OnRewardedAdOpened() { RewardedAdOpened.Invoke(*this, EventArgs::Empty); }
  virtual void OnRewardedAdDismissed() { RewardedAdDismissed.Invoke(*this, EventArgs::Empty); }
  virtual void OnRewardedForCount(const AdPlacement& e) { RewardedForCount.Invoke(*this, e); }
  virtual void OnRewardedAdsContinue(const AdPlacement& e) { RewardedAdsContinue.Invoke(*this, e); }
  virtual void OnRewardedAdsX2Coin(const AdPlacement& e) { RewardedAdsToX2Coin.Invoke(*this, e); }
  virtual void OnRewardedAdsUnlockItemRoom(const AdPlacement& e) {
    RewardedAdsUnlockItemRoom.Invoke(*this, e);
  }
  virtual void OnRewardedAdsGetCoin(const AdPlacement& e) { RewardedAdsGetCoin.Invoke(*this, e); }
  virtual void OnRewardedAdsPlayPremium(const AdPlacement& e) { RewardedAdsPlayPremium.Invoke(*this, e); }
};

}  // namespace Kaveli::Ads
