#include "game/core/SavedRecords.h"

#include <limits>

#include "game/core/GameManager.h"
#include "game/core/ServiceHooks.h"

namespace Kaveli::Quarn {

void UserData::UpdateMoney(int32_t delta) {
  const int64_t sum = static_cast<int64_t>(Coin) + delta;
  if (sum < 0) {
    Coin = 0;
    if (auto* analytics = AnalyticsHooks::Installed()) analytics->SetUpCointBalance(0);
    return;
  }
  // A gain past the 32-bit range would wrap to a negative balance; it stops at the largest one instead.
  Coin = sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                   : static_cast<int32_t>(sum);
}

void UserData::UpdateFailCount() {
  // Stops at the largest count instead of wrapping to a negative one (an edited save may hold it).
  if (FailCount < std::numeric_limits<int32_t>::max()) ++FailCount;
  if (auto* analytics = AnalyticsHooks::Installed()) analytics->SetUpFailCount(FailCount);
}

void UserData::UpdatePlayingTime(float time) {
  playingTime += time;
  if (auto* analytics = AnalyticsHooks::Installed()) analytics->SetUpPlayingTime(playingTime);
}

void PremiumLevel::SetActive() {
  isActive = true;
  if (auto* gm = GameManager::instance.get()) gm->SavePremium();
}

}  // namespace Kaveli::Quarn
