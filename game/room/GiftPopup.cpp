/*
 * Offers a room decoration, named by idObj and idValue, either for a rewarded video or as a
 * tutorial gift. Both openings share OpenCommon, which resets the parts and queues the first
 * tweens, and then schedule their own buttons. In the video form a click only asks for the ad; the
 * gift is given when the ad manager reports the reward back to OnRewardAdsUnlockItem. The tutorial
 * form leads through OnButtonClickGetIt to the decoration tutorial instead.
 */
#include "game/room/GiftPopup.h"

#include "engine/ui/Image.h"
#include "game/ads/AdManagerFactory.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/SectionSettings.h"
#include "game/core/TaskUtil.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"
#include "game/ui/VideoOffer.h"
#include "game/ui/WinPopup.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;
namespace fx = PopupFx;

void GiftPopup::describe(engine::TypeBuilder<GiftPopup>& t) {
  t.base<Popup>();
  t.field("TextTitle", &GiftPopup::TextTitle)
      .field("ImageGift", &GiftPopup::ImageGift)
      .field("buttonVideoAds", &GiftPopup::buttonVideoAds)
      .field("buttonLoseIt", &GiftPopup::buttonLoseIt)
      .field("txtBelowTips", &GiftPopup::txtBelowTips)
      .field("buttonGetIt", &GiftPopup::buttonGetIt)
      .field("imageHand", &GiftPopup::imageHand);
  t.runtime("idObj", &GiftPopup::idObj)
      .runtime("idValue", &GiftPopup::idValue)
      .runtime("isClickReward", &GiftPopup::isClickReward);
  t.op("OnOpenTutorialGift", &GiftPopup::OnOpenTutorialGift)
      .op("OnWatchVideoContinueButtonClick", &GiftPopup::OnWatchVideoContinueButtonClick)
      .op("HandleClicked", &GiftPopup::HandleClicked)
      .op("OnButtonClickGetIt", &GiftPopup::OnButtonClickGetIt);
}

// The popup hears the ad manager only while enabled. Every listener added here needs its match in
// onDisable.
void GiftPopup::onEnable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  ads.RewardedAdsUnlockItemRoom.AddListener<&GiftPopup::OnRewardAdsUnlockItem>(this);
  ads.RewardedAdShowFailed.AddListener<&GiftPopup::OnRewardedShowFail>(this);
  ads.RewardedAdReady.AddListener<&GiftPopup::OnRewardedAdsReady>(this);
}

void GiftPopup::onDisable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  ads.RewardedAdsUnlockItemRoom.RemoveListener<&GiftPopup::OnRewardAdsUnlockItem>(this);
  ads.RewardedAdShowFailed.RemoveListener<&GiftPopup::OnRewardedShowFail>(this);
  ads.RewardedAdReady.RemoveListener<&GiftPopup::OnRewardedAdsReady>(this);
}

// Looks for the exact pair of slot and choice in the saved room. Null means no game manager or no
// such pair, and callers use that to refuse the gift or keep the old picture. The pointer leads
// into the room's own lists, so it should be used at once.
const RoomValue* GiftPopup::GiftedChoice() const {
  const auto* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  for (const RoomObject& slot : gm->room.roomObjects) {
    if (slot.IdObj != idObj) continue;
    for (const RoomValue& choice : slot.ListValue)
      if (choice.idValue == idValue) return &choice;
  }
  return nullptr;
}

// Every part is hidden and reset first, because an earlier opening may have left it visible or
// partly animated. The tutorial form passes false: it never shows the video button, the decline
// button or the tips, so their alpha and scale need no reset.
void GiftPopup::OpenCommon(bool normalForm) {
  engine::Object* picture = ImageGift ? &ImageGift->object() : nullptr;
  for (engine::Object* part : {TextTitle.get(), picture, buttonVideoAds.get(), buttonLoseIt.get(),
                               txtBelowTips.get(), buttonGetIt.get(), imageHand.get()})
    fx::Show(part, false);
  fx::SetLocalPosition(picture, {0, 0, 0});
  fx::SetAlpha(TextTitle.get(), 0);
  fx::SetAlpha(picture, 0);
  fx::SetScale(TextTitle.get(), 10);
  fx::SetScale(picture, 10);
  if (normalForm) {
    for (engine::Object* part : {buttonVideoAds.get(), buttonLoseIt.get(), txtBelowTips.get()})
      fx::SetAlpha(part, 0);
    fx::SetScale(buttonVideoAds.get(), 0);
    fx::SetScale(buttonLoseIt.get(), 0);
    fx::SetScale(txtBelowTips.get(), 2);
  }

  auto& tw = fx::Tweens(*this);
  fx::Reveal(tw, TextTitle.get(), 0.5f);

  // A choice the saved room does not have leaves the picture as it was.
  if (GiftedChoice() && ImageGift) {
    const SpriteAsset sprite = RoomValue{}.ReturnSpriteObjRoom(idObj, idValue);
    ImageGift->setSprite(sprite.ptr, sprite.path);
  }
  // The picture shrinks from scale 10 to 1 and fades in between 0.5 s and 1 s. It is still
  // inactive at this point; the task each opening schedules for 0.5 s activates it just as these
  // tweens begin.
  fx::ScaleTo(tw, picture, 1, 0.5f).setDelay(0.5f);
  fx::FadeTo(tw, picture, 1, 0.5f).setDelay(0.5f);
}

void GiftPopup::OnOpen() {
  Popup::OnOpen();
  isClickReward = false;
  if (Menu* menu = Menu::instance.get()) menu->FadeInPanel(0.5f);
  OpenCommon(true);
  // The video button reacts from 1 s on, whatever it did in an earlier opening.
  fx::SetInteractable(buttonVideoAds.get(), false);

  // The reveal starts at 0.5 s and takes 0.5 s, so the video button is fully shown at 1 s, the
  // moment from which it may react.
  TaskUtil::Schedule(
      *this,
      [this] {
        auto& tw = fx::Tweens(*this);
        if (ImageGift) ImageGift->object().setActive(true);
        for (engine::Object* part : {buttonVideoAds.get(), txtBelowTips.get()}) fx::Reveal(tw, part, 0.5f);
      },
      0.5f);
  VideoOffer::Schedule(*this, buttonVideoAds, buttonLoseIt, isClickReward, tweener, 1.3f);
}

// Here the button and the hand appear at 0.5 s without a fade, and no video offer is scheduled.
void GiftPopup::OnOpenTutorialGift() {
  Popup::OnOpen();
  if (Menu* menu = Menu::instance.get()) menu->FadeInPanel(0.5f);
  OpenCommon(false);
  TaskUtil::Schedule(
      *this,
      [this] {
        if (ImageGift) ImageGift->object().setActive(true);
        fx::Show(buttonGetIt.get(), true);
        fx::Show(imageHand.get(), true);
      },
      0.5f);
}

void GiftPopup::OnClose() {
  if (Menu* menu = Menu::instance.get()) menu->FadeOutPanel();
  Popup::OnClose();
}

void GiftPopup::OnWatchVideoContinueButtonClick() {
  const auto* gm = GameManager::instance.get();
  if (gm && gm->IsTestApp) {
    OnClose();
    isClickReward = true;
    return;
  }
  HandleClicked();
}

// Nothing is given here. The outcome arrives later as an ad event, either the reward or a failed
// show.
void GiftPopup::HandleClicked() {
  Ads::AdManagerFactory::GetAdManager().ShowAdsToUnlockItemRoom();
}

// The popup closes before any check, so it goes away even when no gift can be given.
void GiftPopup::OnRewardAdsUnlockItem(const Ads::AAdManager&, const Ads::AdPlacement&) {
  OnClose();
  auto* gm = GameManager::instance.get();
  if (!gm) return;
  // Selecting a choice the saved room does not have would leave its slot showing nothing.
  if (!GiftedChoice()) {
    engine().log().write("ERROR: Gift (" + std::to_string(idObj) + ", " + std::to_string(idValue) +
                         ") is not in the saved room; nothing given");
    return;
  }
  // The choice is recorded and made the active one before SaveRoom, so a single save holds both
  // changes. Analytics and the flying picture follow only after that.
  gm->room.SetIdValueForObj(idObj, idValue);
  gm->room.SetActiveValue(idObj, idValue);
  gm->SaveRoom();
  GameAnalytics::LogWatchAdsUnlockItemRoom(idObj, GameAnalytics::VIEW_ADS_TO_DECOR_SUCCESS);
  GameAnalytics::SendRewaredToDecorToAttribution(idObj);
  Menu* menu = Menu::instance.get();
  if (WinPopup* win = menu ? menu->winPopup.get() : nullptr)
    win->ItemRoomFly(RoomValue{}.ReturnSpriteObjRoom(idObj, idValue));
}

// Both the gift popup and the win popup are closed before the decoration tutorial is shown, and
// the step flag is set last, after the event has gone out.
void GiftPopup::OnButtonClickGetIt() {
  OnClose();
  Menu* menu = Menu::instance.get();
  if (WinPopup* win = menu ? menu->winPopup.get() : nullptr) win->OnClose();
  if (menu) menu->OnShowTutDecor();
  // The menu opens the room popup on it, where the tutorial choice is given.
  Signals::Get<OnActionShowDecorTutorialEvent>().Dispatch();
  SectionSettings::HasTutorialDecorStep2(true);
}

void GiftPopup::OnRewardedShowFail(const Ads::AAdManager&, const Ads::EventArgs&) {
  VideoOffer::OnVideoFailed(*this);
}

// An ad can become ready while the popup is already open, so the button is updated from this event
// as well as from the opening sequence.
void GiftPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  VideoOffer::OnVideoReady(buttonVideoAds.get(), isClickReward);
}

void registerGiftComponents(engine::Registry& registry) {
  registry.add<GiftPopup>();
}

}  // namespace Kaveli::Quarn
