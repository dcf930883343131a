/*
 * Runs the fail popup from its opening to one of its endings. OnOpen leads to a timed restart,
 * while OnOpenContinue leads to ShowContinuePanel, which starts a repeating countdown. The
 * countdown, the buttons and the ad events then end in RestartLevel, ContinueCurrentStage or the
 * way home, and these close through OnClose. None of the endings stops the countdown by itself, so
 * whatever leads there has to cancel it first. isClickReward links the video button with the
 * ad-ready event.
 */
#include "game/ui/FailPopup.h"

#include "engine/tween/DrawableTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/analytics/GameAnalytics.h"
#include "game/audio/SoundController.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/TaskUtil.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"
#include "game/ui/PremiumPopup.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;
namespace fx = PopupFx;

namespace {
// The one name under which the countdown is started and cancelled; describe() registers the
// InvokeTimer op under the same text.
constexpr const char* kTimer = "InvokeTimer";

// Read from the current configuration at each call, for the button's state as well as for the
// purchase.
int32_t ContinuePrice() {
  return GameConfigManager::Current().coinContinueStage;
}
}  // namespace

void FailPopup::describe(engine::TypeBuilder<FailPopup>& t) {
  t.base<Popup>();
  t.field("GameOverText", &FailPopup::GameOverText)
      .field("ParentContinue", &FailPopup::ParentContinue)
      .field("ContinueImage", &FailPopup::ContinueImage)
      .field("ContinueText", &FailPopup::ContinueText)
      .field("buttonContinueReward", &FailPopup::buttonContinueReward)
      .field("useCoinButton", &FailPopup::useCoinButton)
      .field("coinText", &FailPopup::coinText)
      .field("buttonHome", &FailPopup::buttonHome)
      .field("buttonBackPremium", &FailPopup::buttonBackPremium);
  t.runtime("isShow", &FailPopup::isShow)
      .runtime("isClickReward", &FailPopup::isClickReward)
      .runtime("timeCounter", &FailPopup::timeCounter);
  t.op("OnOpenContinue", &FailPopup::OnOpenContinue)
      .op("OnBuyCoinContinueButtonClick", &FailPopup::OnBuyCoinContinueButtonClick)
      .op("OnWatchVideoContinueButtonClick", &FailPopup::OnWatchVideoContinueButtonClick)
      .op("OnHomeButtonClick", &FailPopup::OnHomeButtonClick)
      .op("InvokeTimer", &FailPopup::InvokeTimer)
      .op("RestartLevel", &FailPopup::RestartLevel)
      .op("ContinueCurrentStage", &FailPopup::ContinueCurrentStage);
}

// Becoming active, before either opening goes on: the ad events, and the Home button of the kind of level.
void FailPopup::onEnable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  // Each listener added here has its removal in onDisable, so a new ad event needs a line in both.
  ads.RewardedAdsContinue.AddListener<&FailPopup::OnRewardAdsContinue>(this);
  ads.RewardedAdReady.AddListener<&FailPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.AddListener<&FailPopup::OnRewardedShowFail>(this);
  ads.RewardedAdDismissed.AddListener<&FailPopup::OnRewardedDismissed>(this);
  const auto* gm = GameManager::instance.get();
  if (!gm) return;
  // One of the two buttons is shown and the other hidden. In any other state both stay as they
  // were.
  if (gm->currentState == GameState::GamePlay) {
    fx::Show(buttonHome.get(), true);
    fx::Show(buttonBackPremium.get(), false);
  } else if (gm->currentState == GameState::GamePlayPremium) {
    fx::Show(buttonHome.get(), false);
    fx::Show(buttonBackPremium.get(), true);
  }
}

void FailPopup::onDisable() {
  auto& ads = Ads::AdManagerFactory::GetAdManager();
  ads.RewardedAdsContinue.RemoveListener<&FailPopup::OnRewardAdsContinue>(this);
  ads.RewardedAdReady.RemoveListener<&FailPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.RemoveListener<&FailPopup::OnRewardedShowFail>(this);
  ads.RewardedAdDismissed.RemoveListener<&FailPopup::OnRewardedDismissed>(this);
}

// Hands the tween back so that OnOpen can chain the restart to its end; OnOpenContinue ignores it
// and uses a fixed delay.
engine::Tween FailPopup::DropTitle(float duration) {
  return fx::DropIn(fx::Tweens(*this), GameOverText.get(), duration);
}

// The first stage: the title, then the level starts again by itself.
void FailPopup::OnOpen() {
  Popup::OnOpen();
  isShow = true;
  if (Menu* menu = Menu::instance.get()) {
    menu->HideAllUI();
    menu->FadeInPanel(0.5f);
  }
  if (auto* sound = SoundController::instance) sound->PlaySfxIsExist(sound->StageFail, 1.3f);
  // The continue panel may still be showing from an earlier opening at a later stage.
  fx::Show(ParentContinue.get(), false);
  engine::Handle<FailPopup> self(this);
  engine::Tween drop = DropTitle(0.35f).onComplete([self] {
    // Scheduled on the popup, so that a popup closed meanwhile restarts nothing.
    FailPopup* popup = self.get();
    if (popup && popup->isActiveAndEnabled())
      TaskUtil::Schedule(
          *popup, [popup] { popup->RestartLevel(); }, 2);
  });
  // Without a tween no completion callback would come and the popup would stay open. The delay is
  // the same in total: 0.35 s of drop and 2 s of waiting.
  if (!drop)
    TaskUtil::Schedule(
        *this, [this] { RestartLevel(); }, 2.35f);
}

// A later stage: the title, then the continue offer under its countdown.
void FailPopup::OnOpenContinue() {
  // Calls the base opening directly, because this class's own OnOpen would also schedule the
  // restart.
  Popup::OnOpen();
  isShow = true;
  if (Menu* menu = Menu::instance.get()) {
    menu->HideAllUI();
    menu->FadeInPanel(0.5f);
  }
  DropTitle(0.5f);
  fx::Show(ParentContinue.get(), false);
  if (auto* sound = SoundController::instance) sound->PlaySfxIsExist(sound->StageFail, 1.3f);
  // The delay runs from the opening, not from the end of the drop: after 0.5 s of drop the title
  // rests for about 1.5 s.
  TaskUtil::Schedule(
      *this, [this] { ShowContinuePanel(); }, 2);
}

// Sets the ring, the number, both buttons and the click flag anew, since the popup may be opened
// many times and each offer must start from a full countdown.
void FailPopup::ShowContinuePanel() {
  auto& tw = fx::Tweens(*this);
  fx::Show(GameOverText.get(), false);
  fx::Show(ParentContinue.get(), true);
  // Made transparent before the fade, so the panel does not flash at full strength first.
  fx::SetAlpha(ParentContinue.get(), 0);
  fx::FadeTo(tw, ParentContinue.get(), 1, 0.25f);
  if (auto* ring = ContinueImage.get()) {
    ring->fillAmount = 1;
    engine::fillAmount(tw, ring, 0, 6);
  }
  timeCounter = 5;
  if (auto* number = ContinueText.get()) number->text = "5";

  const auto* gm = GameManager::instance.get();
  // Without a game manager the coin button stays disabled and the price red. Having exactly the
  // price is enough.
  const bool affordable = gm && gm->userData.Coin >= ContinuePrice();
  if (auto* button = useCoinButton.get()) button->interactable = affordable;
  if (auto* price = coinText.get())
    price->color = affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};

  // Lets the video button work again after an earlier offer in which it was used.
  isClickReward = false;
  if (auto* button = buttonContinueReward.get())
    button->interactable = Ads::AdManagerFactory::GetAdManager().IsRewardedVideoAvailable();
  // The first tick comes after half a second, so 4 shows at 0.5 s and 0 at 4.5 s. The tick at 5.5
  // s restarts the level.
  invokeRepeating(kTimer, 0.5f, 1);
}

// 5 at the panel's start, then one less every second; at 0 the next tick restarts the level.
void FailPopup::InvokeTimer() {
  // Tested before the decrement, so 0 stays visible for one whole tick. The timer is cancelled
  // first, or it would tick on after the restart.
  if (timeCounter <= 0) {
    cancelInvoke(kTimer);
    RestartLevel();
    return;
  }
  --timeCounter;
  if (auto* number = ContinueText.get()) number->text = std::to_string(timeCounter);
}

void FailPopup::OnBuyCoinContinueButtonClick() {
  auto* gm = GameManager::instance.get();
  if (!gm) return;
  // A test build continues without a coin check and without a charge.
  if (gm->IsTestApp) {
    cancelInvoke(kTimer);
    ContinueCurrentStage();
    return;
  }
  // Read once, so that the check and the charge use the same number. The coins are compared again
  // here, not taken from the button's state, which was set when the panel opened.
  const int32_t price = ContinuePrice();
  if (gm->userData.Coin < price) return;
  cancelInvoke(kTimer);
  // Spending is passed as a negative change: a price of 50 is sent as -50.
  gm->HandleUserCoinChanged(CoinChangeType::Spending, -price);
  ContinueCurrentStage();
  GameAnalytics::LogEventSpend(GameAnalytics::SURVIVAL);
}

// The common ending of the coin, video and test-build ways. The popup closes and the menu shows
// the game before the two signals go out, the animation signal ahead of the stage signal. Callers
// must have cancelled the countdown.
void FailPopup::ContinueCurrentStage() {
  OnClose();
  if (Menu* menu = Menu::instance.get()) menu->OnShowGame();
  Signals::Get<StartAnimationEvent>().Dispatch();
  Signals::Get<StartCurrentStageEvent>().Dispatch();
}

void FailPopup::OnWatchVideoContinueButtonClick() {
  // A second tap does nothing until ShowContinuePanel clears the flag.
  if (isClickReward) return;
  isClickReward = true;
  // Stopped before the video is asked for, or the countdown could restart the level while the
  // video plays.
  cancelInvoke(kTimer);
  const auto* gm = GameManager::instance.get();
  if (gm && gm->IsTestApp) {
    ContinueCurrentStage();
    return;
  }
  // No video: the countdown stays stopped; coins or Home are left.
  Ads::AdManagerFactory::GetAdManager().ShowAdsToContinue();
}

void FailPopup::OnRewardAdsContinue(const Ads::AAdManager&, const Ads::AdPlacement&) {
  // The countdown needs no cancelling here, since the tap that asked for the video did it.
  ContinueCurrentStage();
  const auto* gm = GameManager::instance.get();
  // Level 1 is logged when there is no game manager.
  const int levelId = gm ? gm->GetLevelId() : 1;
  GameAnalytics::LogWatchAds(levelId, Ads::AAdManager::VIEW_ADS_TO_CONTINUE);
  GameAnalytics::SendRewaredAdViewToAttribution(levelId);
}

// The reward comes before the video's closing, and the continue has closed the popup by then: only a video
// closed without its reward, or one that failed to show, reaches these.
void FailPopup::OnRewardedShowFail(const Ads::AAdManager&, const Ads::EventArgs&) {
  RestartLevel();
}

void FailPopup::OnRewardedDismissed(const Ads::AAdManager&, const Ads::EventArgs&) {
  RestartLevel();
}

// A video that becomes available while the offer is open enables the button, but not once a video
// has been asked for in this offer.
void FailPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  if (auto* button = buttonContinueReward.get())
    button->interactable = !isClickReward && Ads::AdManagerFactory::GetAdManager().IsRewardedVideoAvailable();
}

void FailPopup::OnHomeButtonClick() {
  const auto* gm = GameManager::instance.get();
  Menu* menu = Menu::instance.get();
  if (gm && gm->currentState == GameState::GamePlayPremium)
    if (PremiumPopup* stories = menu ? menu->premiumPopup.get() : nullptr) stories->OnOpen();
  // Otherwise the countdown could restart the level after the player has gone home.
  cancelInvoke(kTimer);
  if (menu) menu->ReturnHome(true);
  OnClose();
}

void FailPopup::RestartLevel() {
  if (Menu* menu = Menu::instance.get()) menu->RestartCurrentLevel();
  // Set after the menu's restart call, so code that runs inside that call still sees the earlier
  // value.
  if (auto* gm = GameManager::instance.get()) gm->isFailRestartLevel = true;
  OnClose();
}

// Undoes the panel fade-in of both openings, so each ending has to come through here and not call
// the base version alone.
void FailPopup::OnClose() {
  if (Menu* menu = Menu::instance.get()) menu->FadeOutPanel();
  isShow = false;
  Popup::OnClose();
}

}  // namespace Kaveli::Quarn
