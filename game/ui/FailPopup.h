#pragma once
// The fail popup: opens when the player picks a failing item. At the level's first stage it only shows its
// title and restarts the level 2.35 s later. At a later stage it offers to continue the failed stage, for
// coins or for a rewarded video, under a five-second countdown; when the countdown runs out, or the video is
// closed before its reward or fails to show, the level restarts from its beginning. Home leads back to the
// home view (in a premium level, to the premium stories).

#include <cstdint>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "game/ads/AAdManager.h"
#include "game/ui/Popup.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kaveli::Quarn {

class FailPopup : public Popup {
  QUARN_COMPONENT(FailPopup)
 public:
  // ---- set in the interface editor ----
  engine::Handle<engine::Object> GameOverText;      // the title that drops in
  engine::Handle<engine::Object> ParentContinue;    // the continue panel (with a canvas group)
  engine::Handle<engine::ui::Image> ContinueImage;  // the countdown ring (fill amount)
  engine::Handle<engine::ui::Text> ContinueText;    // the countdown number
  engine::Handle<engine::ui::Button> buttonContinueReward;
  engine::Handle<engine::ui::Button> useCoinButton;
  engine::Handle<engine::ui::Text> coinText;         // the coin button's price, red when it cannot be paid
  engine::Handle<engine::Object> buttonHome;         // in a normal level
  engine::Handle<engine::Object> buttonBackPremium;  // in a premium level

  // ---- run time ----
  bool isShow = false;
  bool isClickReward = false;  // the video continue was asked for in this countdown
  int32_t timeCounter = 5;

  static void describe(engine::TypeBuilder<FailPopup>& t);
  void onEnable() override;
  void onDisable() override;

  void OnOpen() override;
  void OnOpenContinue();
  void OnClose() override;

  void OnBuyCoinContinueButtonClick();
  void OnWatchVideoContinueButtonClick();
  void OnHomeButtonClick();
  void InvokeTimer();
  void RestartLevel();
  void ContinueCurrentStage();

  void OnRewardAdsContinue(const Ads::AAdManager& sender, const Ads::AdPlacement& e);
  void OnRewardedShowFail(const Ads::AAdManager& sender, const Ads::EventArgs& e);
  void OnRewardedDismissed(const Ads::AAdManager& sender, const Ads::EventArgs& e);
  void OnRewardedAdsReady(const Ads::AAdManager& sender, const Ads::EventArgs& e);

 private:
  engine::Tween DropTitle(float duration);
  void ShowContinuePanel();
};

}  // namespace Kaveli::Quarn
