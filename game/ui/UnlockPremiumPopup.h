#pragma once
// The premium unlock popup: announces a premium story that the win just made reachable (3 s into the win
// of its unlock level, once per level), with its picture, name and progress. The player may play the
// story's current level at once for a rewarded video, which closes the win popup too, or let the offer go
// (the button comes at 4.5 s) and find the story later among the premium stories.
//
// It pays on the decor placement's reward, as the gift popup does: a reward earned in either while both are
// shown reaches both, and a failed video of any popup closes this one.

#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/ads/AAdManager.h"
#include "game/core/SavedRecords.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class UnlockPremiumPopup : public Popup {
  QUARN_COMPONENT(UnlockPremiumPopup)
 public:
  // ---- set in the interface editor; the faded parts carry canvas groups ----
  engine::Handle<engine::Object> goContent;
  engine::Handle<engine::Object> unlockGo;       // the "unlocked" title that drops in
  engine::Handle<engine::ui::Image> ImageGift;   // the story's picture
  engine::Handle<engine::Object> buttonAdsPlay;  // play now, for a video
  engine::Handle<engine::Object> buttonLoseIt;   // not now
  engine::Handle<engine::ui::Text> NameStoryText;
  engine::Handle<engine::ui::Text> PerStoryText;  // "won / levels"

  // ---- run time ----
  bool isShow = false;
  std::string levelGoResource;  // the template of the level started, once found
  bool isClickReward = false;   // play was chosen in this showing
  // The story announced: the saved record itself, an entry of the game manager's premium list (set by the
  // win popup before OnOpen).
  PremiumObj* currentPremium = nullptr;
  engine::Tween tweener;  // the play button's pulse

  static void describe(engine::TypeBuilder<UnlockPremiumPopup>& t);
  void onEnable() override;
  void onDisable() override;

  void OnOpen() override;
  void OnClose() override;
  void OnWatchVideoPlayButtonClick();
  void HandleClicked();
  void PlayPremium();

  void OnRewardAdsPlayPremium(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedShowFail(const Ads::AAdManager& sender, const Ads::EventArgs& e);
  void OnRewardedAdsReady(const Ads::AAdManager& sender, const Ads::EventArgs& e);
};

}  // namespace Kaveli::Quarn
