/*
 * Presents a newly reachable story and starts its current level when the player takes the offer.
 * The caller sets currentPremium before OnOpen, which fills in the story's details and times the
 * entry of the title and buttons. A press normally only requests a video; the reward event then
 * closes the popup and calls PlayPremium. In a test app the press goes there directly. The ad
 * events are heard only while the component is enabled, and the button timing is shared through
 * VideoOffer.
 */
#include "game/ui/UnlockPremiumPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/core/TaskUtil.h"
#include "game/play/GamePlayController.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"
#include "game/ui/VideoOffer.h"
#include "game/ui/WinPopup.h"

namespace Kaveli::Quarn {

namespace fx = PopupFx;

void UnlockPremiumPopup::describe(engine::TypeBuilder<UnlockPremiumPopup>& t) {
  t.base<Popup>();
  t.field("goContent", &UnlockPremiumPopup::goContent)
      .field("unlockGo", &UnlockPremiumPopup::unlockGo)
      .field("ImageGift", &UnlockPremiumPopup::ImageGift)
      .field("buttonAdsPlay", &UnlockPremiumPopup::buttonAdsPlay)
      .field("buttonLoseIt", &UnlockPremiumPopup::buttonLoseIt)
      .field("NameStoryText", &UnlockPremiumPopup::NameStoryText)
      .field("PerStoryText", &UnlockPremiumPopup::PerStoryText);
  t.runtime("isShow", &UnlockPremiumPopup::isShow)
      .runtime("levelGoResource", &UnlockPremiumPopup::levelGoResource)
      .runtime("isClickReward", &UnlockPremiumPopup::isClickReward);
  t.op("OnWatchVideoPlayButtonClick", &UnlockPremiumPopup::OnWatchVideoPlayButtonClick)
      .op("HandleClicked", &UnlockPremiumPopup::HandleClicked)
      .op("PlayPremium", &UnlockPremiumPopup::PlayPremium);
}

// Each listener added here has its counterpart in onDisable. The two lists must stay matched, or
// the ad manager would go on calling a popup that is disabled.
void UnlockPremiumPopup::onEnable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  ads.RewardedAdsUnlockItemRoom.AddListener<&UnlockPremiumPopup::OnRewardAdsPlayPremium>(this);
  ads.RewardedAdReady.AddListener<&UnlockPremiumPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.AddListener<&UnlockPremiumPopup::OnRewardedShowFail>(this);
}

void UnlockPremiumPopup::onDisable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  ads.RewardedAdsUnlockItemRoom.RemoveListener<&UnlockPremiumPopup::OnRewardAdsPlayPremium>(this);
  ads.RewardedAdReady.RemoveListener<&UnlockPremiumPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.RemoveListener<&UnlockPremiumPopup::OnRewardedShowFail>(this);
}

void UnlockPremiumPopup::OnOpen() {
  Popup::OnOpen();
  // Cleared before the button timers are planned, because they read this flag when they fire and a
  // choice from an earlier showing would keep the video button greyed.
  isClickReward = false;
  isShow = true;
  auto& tw = fx::Tweens(*this);
  fx::SetAlpha(goContent.get(), 0);
  fx::FadeTo(tw, goContent.get(), 1, 0.25f);
  for (engine::Object* part : {unlockGo.get(), buttonAdsPlay.get(), buttonLoseIt.get()})
    fx::Show(part, false);
  // The play button reacts from 1 s on, whatever it did in an earlier showing.
  fx::SetInteractable(buttonAdsPlay.get(), false);

  if (const PremiumObj* story = currentPremium) {
    if (auto* name = NameStoryText.get()) name->text = story->GetNamePremium();
    if (auto* picture = ImageGift.get()) {
      const SpriteAsset sprite = story->GetSpriteUI();
      picture->setSprite(sprite.ptr, sprite.path);
      picture->object().setActive(true);
    }
    if (auto* progress = PerStoryText.get())
      progress->text = std::to_string(story->LastWinIndex) + "/" + std::to_string(story->ListLevel.size());
  }

  // The parts are made transparent before they are shown or revealed, so none of them appears
  // ahead of its animation.
  for (engine::Object* part : {unlockGo.get(), buttonAdsPlay.get(), buttonLoseIt.get()})
    fx::SetAlpha(part, 0);
  // The title starts invisible at ten times its size, waits 0.5 s, then shrinks to normal size
  // while fading in, landing 1 s after the opening.
  fx::SetScale(unlockGo.get(), 10);
  fx::SetScale(buttonAdsPlay.get(), 0);
  fx::SetScale(buttonLoseIt.get(), 0);
  fx::ScaleTo(tw, unlockGo.get(), 1, 0.5f, engine::Ease::InQuart).setDelay(0.5f);
  fx::FadeTo(tw, unlockGo.get(), 1, 0.5f).setDelay(0.5f);
  fx::Show(unlockGo.get(), true);

  // The play button begins to appear at 0.5 s, but VideoOffer decides at 1 s whether it can be
  // pressed.
  TaskUtil::Schedule(
      *this, [this] { fx::Reveal(fx::Tweens(*this), buttonAdsPlay.get(), 0.5f); }, 0.5f);
  // The flag and the pulse tween go in by reference and are used when the timers fire, so they
  // have to be members and not locals.
  VideoOffer::Schedule(*this, buttonAdsPlay, buttonLoseIt, isClickReward, tweener, 1.1f);
}

void UnlockPremiumPopup::OnClose() {
  // A failed video darkens the fade panel shortly before this close, so the panel has to be faded
  // out again here.
  if (Menu* menu = Menu::instance.get()) menu->FadeOutPanel();
  isShow = false;
  Popup::OnClose();
}

void UnlockPremiumPopup::OnWatchVideoPlayButtonClick() {
  const auto* gm = GameManager::instance.get();
  // With no game manager the popup behaves as in the normal game and asks for a video.
  if (!gm || !gm->IsTestApp) {
    HandleClicked();
    return;
  }
  OnClose();
  isClickReward = true;
  PlayPremium();
}

// Only makes the request; the level starts later, from OnRewardAdsPlayPremium, if the reward event
// arrives.
void UnlockPremiumPopup::HandleClicked() {
  Ads::AdManagerFactory::GetAdManager().ShowAdsToUnlockItemRoom();
}

void UnlockPremiumPopup::OnRewardAdsPlayPremium(const Ads::AAdManager&, const Ads::AdPlacement&) {
  OnClose();
  PlayPremium();
}

void UnlockPremiumPopup::OnRewardedShowFail(const Ads::AAdManager&, const Ads::EventArgs&) {
  VideoOffer::OnVideoFailed(*this);
}

// Lets a video that loads after the check at 1 s still make the play button usable.
void UnlockPremiumPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  VideoOffer::OnVideoReady(buttonAdsPlay.get(), isClickReward);
}

// Closes the win popup first, then finds the story's current level and hands it to the play
// controller. With no story, no template at the path or no controller, no level starts.
void UnlockPremiumPopup::PlayPremium() {
  Menu* menu = Menu::instance.get();
  if (WinPopup* win = menu ? menu->winPopup.get() : nullptr) win->OnClose();
  PremiumObj* story = currentPremium;
  if (!story) return;
  story->SetActiveLevel(story->CurrentIndex);
  // The position within the story is turned into a level id here; that id both completes the
  // template path and is what the controller takes.
  const int32_t id = story->GetLevelId(story->CurrentIndex);
  const std::string path = ObjTag::PATHPREMIUM + std::to_string(id);
  // A story whose level is not shipped starts nothing.
  if (!engine().resources().exists(path)) return;
  levelGoResource = path;
  if (auto* play = GamePlayController::instance.get()) {
    // The story is set before the selection, so the controller already has it when
    // SelectLevelPremium runs.
    play->currentPremium = story;
    play->SelectLevelPremium(id);
  }
}

}  // namespace Kaveli::Quarn
