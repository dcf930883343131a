#pragma once
// The ad mediation client the game talks to: an account key and start-up, then per ad unit load / is-ready /
// show, and a banner placed at the bottom centre. What happens is reported through notices, which are always
// delivered on the main thread (queued by the client and handed out in a frame phase), never from inside the
// call that caused them.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

enum class AdNoticeKind {
  Initialized,    // the client is ready to load ads (format is ignored for this one)
  Loaded,         // an ad of the unit is ready
  LoadFailed,     // the unit could not be filled; error is set
  DisplayFailed,  // show was asked but the ad could not be displayed; error is set
  Displayed,      // the ad covers the screen
  Clicked,        // the player tapped the ad
  Hidden,         // the ad was closed, with or without a reward
  RewardReceived  // a rewarded ad was watched to its end; reward is set
};

enum class BannerPosition { BottomCenter };

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct AdNotice {
  AdNoticeKind kind = AdNoticeKind::Initialized;
  AdFormat format = AdFormat::Rewarded;
  std::string unitId;
  AdError error;
  AdReward reward;
};

using AdNoticeHandler = std::function<void(const AdNotice&)>;

class AdMediationClient {
 public:
  virtual ~AdMediationClient() = default;

  // Account and start-up: give the key, then initialise; the Initialized notice follows.
  virtual void setSdkKey(const std::string& key) = 0;
  virtual void initialize() = 0;
  virtual bool isInitialized() const = 0;

  // Full-screen units (interstitial and rewarded).
  virtual void loadAd(AdFormat format, const std::string& unitId) = 0;
  virtual bool isAdReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void showAd(AdFormat format, const std::string& unitId) = 0;

  // Banners. The rectangle is in screen pixels, origin at the lower left; empty until the banner was created.
  virtual void createBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void setBannerBackgroundColor(const std::string& unitId, Color color) = 0;
  virtual void showBanner(const std::string& unitId) = 0;
  virtual void hideBanner(const std::string& unitId) = 0;
  virtual Rect bannerLayout(const std::string& unitId) const = 0;

  // Handlers for one kind of notice of one format, called in the order they were added.
  virtual void addHandler(AdFormat format, AdNoticeKind kind, AdNoticeHandler handler) = 0;
};

}  // namespace engine
