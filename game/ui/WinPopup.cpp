/*
 * Runs the win of a normal level as a chain of delayed steps: OnOpen resets the parts and starts
 * the timeline, ShowContinuePanel takes over at 2 s and decides between the gift bar and plain
 * buttons, and the later offers and buttons are scheduled from there. SetLevel has to come before
 * OnOpen, since the steps read the stored level. The flag isEnibleClick locks the navigation
 * buttons until that decision, or the gift bar's end, releases them. Rewarded-video results come
 * in separately, as ad manager events, and are passed to a CoinMultiplier built on the popup's own
 * state.
 */
#include "game/ui/WinPopup.h"

#include "engine/anim/SkeletonComponents.h"
#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/core/SectionSettings.h"
#include "game/core/TaskUtil.h"
#include "game/play/GamePlayController.h"
#include "game/play/LevelManager.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"
#include "game/ui/PremiumPopup.h"
#include "game/ui/RatingPopup.h"
#include "game/ui/UnlockPremiumPopup.h"
#include "game/ui/WinBeats.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;
using engine::Ease;
namespace fx = PopupFx;

namespace {

// Null stays null, so a part that is not set in the editor can be passed along without a check at
// each caller.
engine::Object* ObjectOf(engine::Component* c) {
  return c ? c->objectPtr() : nullptr;
}

}  // namespace

// Registers members under string names in three groups: parts set in the editor, run-time state,
// and methods callable by name. The strings do not follow a renamed member, so both have to change
// together.
void WinPopup::describe(engine::TypeBuilder<WinPopup>& t) {
  t.base<Popup>();
  t.field("GameOverText", &WinPopup::GameOverText)
      .field("ParentContinue", &WinPopup::ParentContinue)
      .field("homeObj", &WinPopup::homeObj)
      .field("nextLevelObj", &WinPopup::nextLevelObj)
      .field("AvatarImage", &WinPopup::AvatarImage)
      .field("titleSuccess", &WinPopup::titleSuccess)
      .field("calander", &WinPopup::calander)
      .field("gobtnHome", &WinPopup::gobtnHome)
      .field("gobtnNext", &WinPopup::gobtnNext)
      .field("gobtnRestart", &WinPopup::gobtnRestart)
      .field("gobtnX2Coin", &WinPopup::gobtnX2Coin)
      .field("gobtnPremium", &WinPopup::gobtnPremium)
      .field("txtNamePremium", &WinPopup::txtNamePremium)
      .field("bannerCoin", &WinPopup::bannerCoin)
      .field("txtNextDrovak", &WinPopup::txtNextDrovak)
      .field("txtNumberWatchVideoX", &WinPopup::txtNumberWatchVideoX)
      .field("ListAvatar", &WinPopup::ListAvatar)
      .field("fireWork", &WinPopup::fireWork)
      .field("goGift", &WinPopup::goGift)
      .field("imageslideGift", &WinPopup::imageslideGift)
      .field("txtSlideGift", &WinPopup::txtSlideGift)
      .field("imageItemFly", &WinPopup::imageItemFly);
  t.runtime("isShow", &WinPopup::isShow)
      .runtime("isEnibleClick", &WinPopup::isEnibleClick)
      .runtime("isClickX2Ads", &WinPopup::isClickX2Ads)
      .runtime("isShowgift", &WinPopup::isShowgift);
  t.op("OnOpenSuccess", &WinPopup::OnOpenSuccess)
      .op("Close", &WinPopup::Close)
      .op("OnHomeButtonClick", &WinPopup::OnHomeButtonClick)
      .op("OnNextLevelButtonClick", &WinPopup::OnNextLevelButtonClick)
      .op("OnRestartLevelButtonClick", &WinPopup::OnRestartLevelButtonClick)
      .op("OnPremiumButtonClick", &WinPopup::OnPremiumButtonClick)
      .op("OnX2CoinButtonClick", &WinPopup::OnX2CoinButtonClick)
      .op("HandleClicked", &WinPopup::HandleClicked)
      .op("ShowUIBase", &WinPopup::ShowUIBase);
}

void WinPopup::onEnable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  // The premium win popup listens to the same three events, so each popup subscribes only while it
  // is enabled. The listener keeps this popup's address, and onDisable has to remove exactly what
  // is added here.
  ads.RewardedAdsToX2Coin.AddListener<&WinPopup::OnRewardAdsToX2Coin>(this);
  ads.RewardedAdReady.AddListener<&WinPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.AddListener<&WinPopup::OnRewardedShowFail>(this);
}

void WinPopup::onDisable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  ads.RewardedAdsToX2Coin.RemoveListener<&WinPopup::OnRewardAdsToX2Coin>(this);
  ads.RewardedAdReady.RemoveListener<&WinPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.RemoveListener<&WinPopup::OnRewardedShowFail>(this);
}

// ---- opening ----

void WinPopup::OnOpen() {
  WinBeats::OpenOverGame(*this);
  if (auto* gm = GameManager::instance.get()) gm->isFailRestartLevel = false;

  // A reopened popup still holds true from its last showing. Clicks stay locked until
  // ShowContinuePanel finds no gift to play for or the gift bar ends.
  isEnibleClick = false;
  fx::Show(goGift.get(), false);
  // A gift ending leaves the panel in the middle, ten times its size and transparent, so position,
  // scale and alpha are all put back for the next opening.
  fx::SetLocalPosition(goGift.get(), {355, 0, 0});
  fx::SetScale(goGift.get(), 0);
  fx::SetAlpha(goGift.get(), 0);
  if (auto* bar = imageslideGift.get()) bar->fillAmount = 0;
  fx::Show(ObjectOf(imageItemFly.get()), false);
  WinBeats::BounceIn(*this);

  // These parts are revealed by later steps and may still be visible from an earlier opening.
  for (engine::Object* part : {fireWork.get(), gobtnRestart.get(), gobtnHome.get(), gobtnNext.get(),
                               gobtnPremium.get(), ObjectOf(txtNextDrovak.get()), ObjectOf(calander.get())})
    fx::Show(part, false);
  if (auto* label = txtNumberWatchVideoX.get())
    label->text = "X" + std::to_string(GameConfigManager::Current().numberWatchVideoX);

  isShow = true;
  // The division is a whole-number one: level id 19 gives 20 / 10 = 2, and id 12 gives 1. It has
  // to be set before ShowCalendarOrPortrait, which reads it.
  blocks = static_cast<float>((level.id + 1) / 10);
  ShowCalendarOrPortrait();

  Multiplier().Offer();

  WinBeats::PlayWin(*this, fireWork, GameOverText.get(), ParentContinue.get(), &GameConfig::coinWinLevel,
                    GameAnalytics::SUCCESS_NO_ADS, [this] { ShowContinuePanel(); });
  GameAnalytics::LogCompleteLevel(level.id);
}

void WinPopup::ShowCalendarOrPortrait() {
  // Level ids count from 0, so the tenth level has id 9 and (9 + 1) % 10 is 0. Such levels show
  // the portrait, the others the calendar.
  if ((level.id + 1) % 10 != 0) {
    fx::Show(ObjectOf(AvatarImage.get()), false);
    // Id 0 gives 10 days, id 12 gives 10 - 2 = 8 and id 18 gives 2. An id ending in 9 has already
    // been sent to the portrait, so 1 does not occur.
    const int daysLeft = 10 - level.id % 10;
    PlayAnimCalendar(CALENDAR_ANIM_PREFIX + std::to_string(daysLeft), 2.5f);
    return;
  }
  fx::PopIn(fx::Tweens(*this), ObjectOf(AvatarImage.get()));
  const size_t k = static_cast<size_t>(blocks);
  // For level id 19 the block count is 2, so entry 1 appears now and SwapPortrait later changes it
  // to entry 2. Testing k >= 1 first keeps the unsigned k - 1 from wrapping round.
  if (k >= 1 && k - 1 < ListAvatar.size()) fx::SetSpriteNative(AvatarImage.get(), ListAvatar[k - 1]);
  TaskUtil::Schedule(
      *this, [this] { SwapPortrait(); }, 5);
}

void WinPopup::SwapPortrait() {
  // The caption comes before the check for the portrait, so it shows even when there is no image
  // to change.
  fx::Show(ObjectOf(txtNextDrovak.get()), true);
  engine::Object* avatar = ObjectOf(AvatarImage.get());
  if (!avatar) return;
  // Three fades follow one another here, each started from a completion callback. Every callback
  // looks the popup and image up again through the handle, because either may be gone by then.
  engine::Handle<WinPopup> self(this);
  fx::FadeTo(fx::Tweens(*this), avatar, 0, 0.5f).onComplete([self] {
    WinPopup* popup = self.get();
    engine::ui::Image* image = popup ? popup->AvatarImage.get() : nullptr;
    if (!image) return;
    // A list without the next portrait keeps the one on screen.
    const size_t k = static_cast<size_t>(popup->blocks);
    if (k < popup->ListAvatar.size()) fx::SetSpriteNative(image, popup->ListAvatar[k]);
    auto& tw = fx::Tweens(*popup);
    engine::Object* obj = &image->object();
    // The new picture starts at ten times its size while still transparent, then shrinks to normal
    // as it fades in, which hides the change of sprite.
    fx::SetScale(obj, 10);
    // The fade in waits for this very short fade to finish, so the two never drive the alpha at
    // the same time.
    fx::FadeTo(tw, obj, 0, 0.01f).onComplete([self] {
      if (WinPopup* p = self.get())
        if (auto* img = p->AvatarImage.get()) fx::FadeTo(fx::Tweens(*p), &img->object(), 1, 0.5f);
    });
    fx::ScaleTo(tw, obj, 1, 0.5f, Ease::InFlash);
  });
}

void WinPopup::PlayAnimCalendar(const std::string& normalAnim, float timedelay) {
  TaskUtil::Schedule(
      *this,
      [this, normalAnim] {
        // The calendar is looked up when the delay has passed, not when the task is made. The
        // animation name is captured by value, since the caller's string is a temporary.
        engine::SkeletonGraphic* calendar = calander.get();
        if (!calendar) return;
        calendar->object().setActive(true);
        calendar->animationName = normalAnim;  // in step with what plays, for whoever looks at the popup
        if (auto* state = calendar->state()) {
          // Clearing the tracks drops whatever played before, so the new animation does not blend
          // in from it. The last argument turns looping off, and the calendar stays on its final
          // page.
          state->clearTracks();
          state->setAnimation(0, normalAnim, false);
        }
      },
      timedelay);
}

// 2 s: the result panel.
void WinPopup::ShowContinuePanel() {
  WinBeats::ShowResultPanel(*this, GameOverText.get(), ParentContinue.get());

  // One second after this step, which itself runs at 2 s, makes the offers come at 3 s.
  TaskUtil::Schedule(
      *this, [this] { OfferRatingAndPremium(); }, 1);

  const auto* gm = GameManager::instance.get();
  // A level below the last won one has been won before. With LastWin at 7, winning id 5 is a
  // replay and id 7 is not.
  const bool replay = gm && level.id < gm->levelDataNormal.LastWin;
  // A replay, or a level whose gift has been recorded by GiftEnding, gets no gift bar. Nothing
  // would release the clicks later on this path, so they are released here, although the buttons
  // pop in only at 4.5 s.
  if (replay || SectionSettings::GetHasshowGift(level.id)) {
    fx::Show(goGift.get(), false);
    ShowUIBase();
    isEnibleClick = true;
    return;
  }
  ShowUIBase();
  // OnGiftFlownOff acts only while this is false, so it has to be cleared before the bar starts or
  // a second opening would never finish its gift. Clicks remain locked on this path until the bar
  // has run.
  isShowgift = false;
  TaskUtil::Schedule(
      *this, [this] { StartGiftBar(); }, 1.5f);
}

// 3 s: the rating question and the premium story this win unlocks.
void WinPopup::OfferRatingAndPremium() {
  Menu* menu = Menu::instance.get();
  // With a step of 5, the levels with ids 4, 9 and 14 ask for a rating, as long as none has been
  // recorded.
  const int32_t stepRate = GameConfigManager::Current().stepRate;
  // A step of 0 or less would divide by zero: no rating offer then.
  if (stepRate > 0 && (level.id + 1) % stepRate == 0 && !SectionSettings::HasRate())
    if (RatingPopup* rating = menu ? menu->ratingPopup.get() : nullptr) rating->OnOpen();

  auto* gm = GameManager::instance.get();
  if (!gm || !gm->IsShowPremium) return;
  // Replays make no premium offer, and neither does a level that has already been recorded as
  // having made one.
  if (level.id < gm->levelDataNormal.LastWin || SectionSettings::GetHasShowUnlocPremium(level.id)) return;
  for (PremiumObj& story : gm->premium.ListPremium) {
    // The unlock number counts levels from 1 and the id from 0: a story unlocking at 10 is offered
    // on winning id 9.
    if (story.GetLevelUnlock() != level.id + 1) continue;
    if (UnlockPremiumPopup* unlock = menu ? menu->unlockPremiumPopup.get() : nullptr) {
      // This points into the game manager's list, which is why the loop takes each story by
      // reference; a copy would be gone after the loop. It is set before OnOpen so that the popup
      // opens on the right story.
      unlock->currentPremium = &story;
      unlock->OnOpen();
    }
    // The level is recorded even if the menu has no unlock popup, and the first matching story
    // ends the search.
    SectionSettings::SetHasShowUnlocPremium(level.id);
    return;
  }
}

// 4.5 s: Home, Next, Restart and the premium button.
void WinPopup::ShowUIBase() {
  // Both callers run at 2 s, so the buttons arrive at 4.5 s, a quarter of a second apart.
  TaskUtil::Schedule(
      *this,
      [this] {
        auto& tw = fx::Tweens(*this);
        float delay = 0;
        for (engine::Object* button : {gobtnHome.get(), gobtnNext.get(), gobtnRestart.get()}) {
          fx::PopIn(tw, button, delay);
          delay += 0.25f;
        }
        SetUpPremiumButton();
      },
      2.5f);
}

void WinPopup::SetUpPremiumButton() {
  const auto* gm = GameManager::instance.get();
  if (!gm) return;
  // A scene without the premium stories' popup keeps the button hidden.
  const Menu* menu = Menu::instance.get();
  const bool canOpen = menu && menu->premiumPopup;
  bool matched = false;
  // The loop goes on after a match, so the last unlocked story in the list gives the button its
  // name and picture.
  for (const PremiumObj& story : gm->premium.ListPremium) {
    // A story unlocking at 10 counts once LastWin is at least 9, the id of the tenth level.
    if (gm->levelDataNormal.LastWin < story.GetLevelUnlock() - 1) continue;
    matched = true;
    fx::Show(gobtnPremium.get(), gm->IsShowPremium && canOpen);
    if (auto* name = txtNamePremium.get()) {
      name->text = story.GetNamePremium();
      name->color = engine::Color{1, 1, 1, 1};
    }
    if (engine::Object* button = gobtnPremium.get()) {
      if (auto* image = button->getComponent<engine::ui::Image>()) {
        const SpriteAsset picture = story.GetSpriteUIHome();
        image->setSprite(picture.ptr, picture.path);
      }
      fx::SetInteractable(button, true);
    }
  }
  // With no story unlocked yet the loop never touches the button, so it is hidden explicitly.
  if (!matched) fx::Show(gobtnPremium.get(), false);
}

// ---- the stage-success display between two stages ----

void WinPopup::OnOpenSuccess(int32_t id) {
  // This goes through the base opening only: no coins, analytics or button steps are started, and
  // isShow and isEnibleClick keep their values. The id is the stage that starts afterwards, not
  // the one just won.
  WinBeats::ShowStageSuccess(*this, GameOverText.get(), ParentContinue.get(), id);
}

// ---- closing and the buttons ----

void WinPopup::OnClose() {
  Close();
}

void WinPopup::Close() {
  // Cleared before the fade starts, because a gift bar still running checks it in OnGiftFlownOff
  // and must not open the gift popup once closing has begun.
  isShow = false;
  WinBeats::Close(*this);
}

void WinPopup::OnHomeButtonClick() {
  if (!AllowsClicks()) return;
  if (Menu* menu = Menu::instance.get()) menu->ReturnHome(true);
  OnClose();
}

void WinPopup::OnPremiumButtonClick() {
  if (!AllowsClicks()) return;
  Menu* menu = Menu::instance.get();
  // The order matters: go home, close this popup, and only then open the stories, so that they are
  // the last thing opened. Without a menu the popup just closes.
  if (menu) menu->ReturnHome(true);
  OnClose();
  if (PremiumPopup* stories = menu ? menu->premiumPopup.get() : nullptr) stories->OnOpen();
}

void WinPopup::OnRestartLevelButtonClick() {
  if (!AllowsClicks()) return;
  if (auto* play = GamePlayController::instance.get()) {
    // The level manager's own entry, so that the replay marks the list the rest of the game reads.
    LevelManager* levels = LevelManager::Instance(scene());
    // The popup's own copy is the fallback when there is no level manager or no level with this
    // id. Since SelectLevel receives a pointer, a change made through the copy would not reach the
    // manager's list.
    Level* entry = nullptr;
    if (levels)
      for (Level& l : levels->Levels())
        if (l.id == level.id) entry = &l;
    play->SelectLevel(entry ? entry : &level);
  }
  OnClose();
}

void WinPopup::OnNextLevelButtonClick() {
  if (!AllowsClicks()) return;
  const auto* gm = GameManager::instance.get();
  // The next level follows from the saved Current, not from this popup's level. Current 7 looks
  // for the resource numbered 8; without a game manager it is 1.
  const int32_t next = gm ? gm->levelDataNormal.Current + 1 : 1;
  if (engine().resources().exists(ObjTag::PATHNORMAL + std::to_string(next))) {
    if (auto* play = GamePlayController::instance.get()) play->OnNextLevel();
    OnClose();
    return;
  }
  // Past the last shipped level: the coming-soon popup over this one, which keeps its buttons.
  Menu* menu = Menu::instance.get();
  if (CommingSoonPopup* soon = menu ? menu->commingSoonPopup.get() : nullptr) soon->OnOpen();
}

// ---- the coin multiplier ----

CoinMultiplier WinPopup::Multiplier() {
  // The helper is built afresh on each call, so whatever must last from the offer to the payment
  // lives in the popup's isClickX2Ads and tweener.
  return {*this, gobtnX2Coin.get(), bannerCoin.get(), isClickX2Ads, tweener};
}

void WinPopup::OnX2CoinButtonClick() {
  const auto* gm = GameManager::instance.get();
  // In a test app the button does nothing.
  if (gm && gm->IsTestApp) return;
  HandleClicked();
}

void WinPopup::HandleClicked() {
  // This only asks for the video. The coins are paid in OnRewardAdsToX2Coin, when the ad manager
  // reports the reward.
  Ads::AdManagerFactory::GetAdManager().ShowAdsToX2Coin();
}

void WinPopup::OnRewardAdsToX2Coin(const Ads::AAdManager&, const Ads::AdPlacement&) {
  // With a video bonus of 50, a factor of 4 and 20 coins for the level, the video pays 50 * 4 - 20
  // = 180, and with the usual 20 the player has 200. Widening to 64 bits before the multiplication
  // keeps a large configuration from overflowing.
  const GameConfig& config = GameConfigManager::Current();
  // The video pays the multiplied bonus less the level's coins, which the popup pays anyway.
  Multiplier().Pay(int64_t{config.coinVideoAdsOnWin} * config.numberWatchVideoX - config.coinWinLevel,
                   GameAnalytics::SUCCESS_ADS);
}

void WinPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  Multiplier().OnVideoReady();
}

void WinPopup::OnRewardedShowFail(const Ads::AAdManager&, const Ads::EventArgs&) {
  Multiplier().OnVideoFailed();
}

// ---- a won decor item flies to Home ----

void WinPopup::ItemRoomFly(const engine::Asset<engine::Sprite>& sprite) {
  // The flight has two parts: the icon appears above the middle and shrinks to 0.4, finishing at 1
  // s, and then the scheduled task sends it to the Home button.
  engine::ui::Image* icon = imageItemFly.get();
  if (!icon) return;
  icon->setSprite(sprite.ptr, sprite.path);
  engine::Object* obj = &icon->object();
  auto& tw = fx::Tweens(*this);
  fx::FadeTo(tw, obj, 1, 0.01f);
  fx::SetLocalPosition(obj, {0, 150, 0});
  fx::SetScale(obj, 1);
  fx::ScaleTo(tw, obj, 0.4f, 0.5f).setDelay(0.5f);
  obj->setActive(true);
  TaskUtil::Schedule(
      *this,
      [this] {
        // Both objects are fetched again, since a second has passed; if either is missing the
        // second part is dropped.
        engine::ui::Image* flying = imageItemFly.get();
        engine::Object* home = gobtnHome.get();
        if (!flying || !home) return;
        auto& tw = fx::Tweens(*this);
        engine::Object* item = &flying->object();
        tw.jump(item, home->transform().position(), 1, 1, 1).setDelay(0.25f);
        // The resting scale is read before the button swells, so that the callback can restore
        // exactly that, including the z that the swelling sets to 0. A button at 1 goes to 1.25
        // and back.
        const engine::Vec3 rest = home->transform().localScale();
        engine::Handle<engine::Object> homeHandle(home);
        tw.scale(home, engine::Vec3{rest.x * 1.25f, rest.y * 1.25f, 0}, 0.15f)
            .setDelay(0.75f)
            .onComplete([homeHandle, rest, system = &tw] {
              if (engine::Object* h = homeHandle.get()) system->scale(h, rest, 0.05f);
            });
        // Shrinking and fading start at 0.75 s together with the button's swelling, so the item
        // seems to be taken in by it.
        fx::ScaleTo(tw, item, 0, 1).setDelay(0.75f);
        fx::FadeTo(tw, item, 0, 0.25f).setDelay(0.75f);
      },
      1);
}

}  // namespace Kaveli::Quarn
