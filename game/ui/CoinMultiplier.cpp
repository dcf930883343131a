/*
 * Runs the offer of extra coins on state borrowed from the popup: Offer resets it, the video
 * events switch the button and its pulse, and Pay closes the offer. Since paid_ and pulse_ are
 * references, they outlive this object and carry over between calls.
 */
#include "game/ui/CoinMultiplier.h"

#include <algorithm>
#include <limits>

#include "game/ads/AdManagerFactory.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/GameManager.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;
namespace fx = PopupFx;

namespace {
bool VideoAvailable() {
  return Ads::AdManagerFactory::GetAdManager().IsRewardedVideoAvailable();
}
}  // namespace

void CoinMultiplier::Offer() {
  paid_ = false;
  fx::Show(button_, true);
  if (VideoAvailable()) {
    fx::SetInteractable(button_, true);
    StartPulse(1.1f);
  } else {
    fx::SetInteractable(button_, false);
  }
  fx::Show(banner_, true);
}

void CoinMultiplier::Pay(int64_t bonus, int earnType) {
  // Clamped before narrowing: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
  // negative change.
  const auto change = static_cast<int32_t>(
      std::clamp<int64_t>(bonus, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  auto* gm = GameManager::instance.get();
  if (gm) gm->HandleUserCoinChanged(CoinChangeType::Earning, change);
  fx::Show(banner_, false);
  paid_ = true;
  fx::SetInteractable(button_, false);
  if (pulse_) pulse_.kill();
  GameAnalytics::LogEventEarnSuccess(earnType);
  // Without a game manager the analytics report level 1.
  const int levelId = gm ? gm->GetLevelId() : 1;
  GameAnalytics::LogWatchAds(levelId, Ads::AAdManager::VIEW_ADS_TO_X2_COIN);
  GameAnalytics::SendRewaredAdViewToAttribution(levelId);
}

void CoinMultiplier::OnVideoReady() {
  // Once paid, a newly ready video changes nothing until Offer clears the flag.
  if (paid_ || !VideoAvailable()) return;
  fx::SetInteractable(button_, true);
  StartPulse(1.05f);
}

void CoinMultiplier::OnVideoFailed() {
  paid_ = false;
  if (pulse_) pulse_.kill();
  if (!VideoAvailable()) return;
  fx::SetInteractable(button_, true);
  StartPulse(1.05f);
}

void CoinMultiplier::StartPulse(float peak) {
  // Killing a pulse can leave the button partly swollen, so its scale returns to 1 before the next
  // pulse starts.
  if (pulse_) {
    pulse_.kill();
    fx::SetScale(button_, 1);
  }
  pulse_ = fx::Pulse(fx::Tweens(owner_), button_, peak);
}

}  // namespace Kaveli::Quarn
