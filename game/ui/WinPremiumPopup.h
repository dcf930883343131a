#pragma once
// The premium win popup: what closes a won level of a premium story. A timed presentation (seconds after
// OnOpen), on the same beats as the normal win popup's:
//   0    the popup scales in, the title drops in, the stage-success sound
//   1    fireworks
//   2    title away; the result panel fades in with the level-success sound: the story's picture, name and
//        progress dots; the coin counter pops in; the buttons start to act
//   3    the premium coins
//   4.5  Home, Next (Finish once the story is finished), Restart pop in
// While open, the coin multiplier pays the premium coins again for a rewarded video.
//
// The gameplay controller hands it a copy of the story as it was before this win (`currentPremium`), opens
// it, and only then moves the saved story on; the steps at 2 s and later read the saved story.

#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/ads/AAdManager.h"
#include "game/core/SavedRecords.h"
#include "game/ui/CoinMultiplier.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class WinPremiumPopup : public Popup {
  QUARN_COMPONENT(WinPremiumPopup)
 public:
  // ---- set in the interface editor ----
  engine::Handle<engine::Object> GameOverText;    // the title that drops in
  engine::Handle<engine::Object> ParentContinue;  // the result panel (with a canvas group)
  engine::Handle<engine::Object> homeObj, nextLevelObj, titleSuccess;
  engine::Handle<engine::Object> gobtnHome, gobtnNext, gobtnRestart;
  engine::Handle<engine::Object> gobtnX2Coin;             // the coin multiplier
  engine::Handle<engine::Object> imageAdsButtonNext;      // a badge on Next this game never shows
  engine::Handle<engine::Object> bannerCoin;              // the coins won; hidden once the multiplier paid
  engine::Handle<engine::Object> gobtnFinish;             // in place of Next when the story is finished
  engine::Handle<engine::ui::Text> txtNumberWatchVideoX;  // "X4"
  engine::Handle<engine::Object> fireWork;
  engine::Handle<engine::ui::Image> imageBg;      // the story's picture
  engine::Handle<engine::ui::Text> textProgress;  // the story's name
  engine::Asset<engine::Sprite> spriteLock, spriteUnlock;
  engine::Handle<engine::Object> contentProgress;  // the dots' parent
  std::string itemProgress;                        // dot template (an Image)

  // ---- run time ----
  bool isShow = false;
  // The story as it was before this win: a copy the gameplay controller makes (the level just won is its
  // CurrentIndex). Restart plays it again.
  PremiumObj currentPremium;
  bool isEnibleClick = false;    // Home, Next, Finish and Restart act only while true
  bool isClickWatchADs = false;  // the multiplier paid in this showing
  std::string levelGoResource;   // the template of the level started, once found
  engine::Tween tweener;         // the multiplier button's pulse

  static void describe(engine::TypeBuilder<WinPremiumPopup>& t);
  void onEnable() override;
  void onDisable() override;

  void OnOpen() override;
  void OnClose() override;
  void Close(bool fadeOutPanel);
  // The stage-success display between two stages, as the win popup shows it.
  void OnOpenSuccess(int32_t id);

  void OnHomeButtonClick();
  void OnFinishPremiumButton();
  void OnRestartLevelButtonClick();
  void OnNextLevelButtonClick();
  // Plays the story's level at its CurrentIndex; the story becomes the gameplay controller's. False (nothing
  // started) when that level's template is not shipped.
  bool LoadPremium(PremiumObj& premiumObj);

  void OnX2CoinButtonClick();
  void HandleClicked();
  void OnRewardAdsToX2Coin(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedAdsReady(const Ads::AAdManager& sender, const Ads::EventArgs& e);
  void OnRewardedShowFail(const Ads::AAdManager& sender, const Ads::EventArgs& e);

  // The story has just been finished: its last level won for the first time, or again in a replay.
  bool IsStoryFinished() const;

 private:
  void ShowResultPanel();
  void ShowButtons();
  void GoToStories();
  CoinMultiplier Multiplier();
  PremiumObj* SavedStory() const;
  bool CanStart(const PremiumObj& story) const;

  // The copy handed to the gameplay controller by Restart. Kept apart from currentPremium, which the next
  // win replaces while the controller still moves this one on.
  PremiumObj replayedPremium;
};

}  // namespace Kaveli::Quarn
