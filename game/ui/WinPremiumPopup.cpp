/*
 * Plays the win of a premium story's level: OnOpen starts the shared win timeline, ShowResultPanel
 * fills in the story's picture, name and progress at 2 s, and ShowButtons ends the sequence with
 * either Next or Finish. Two views of the story are in play: currentPremium is this popup's copy,
 * while SavedStory finds the game manager's own entry, which the win has already moved on. Restart
 * works from the copy and Next from the saved entry. Both check that the level's resource exists
 * before they close the popup and load it.
 */
#include "game/ui/WinPremiumPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManagerFactory.h"
#include "game/analytics/GameAnalytics.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/ObjTag.h"
#include "game/core/TaskUtil.h"
#include "game/play/GamePlayController.h"
#include "game/ui/CommingSoonPopup.h"
#include "game/ui/Menu.h"
#include "game/ui/PopupFx.h"
#include "game/ui/PremiumDots.h"
#include "game/ui/PremiumPopup.h"
#include "game/ui/WinBeats.h"

namespace Kaveli::Quarn {

using Analytics::GameAnalytics;
namespace fx = PopupFx;

namespace {

Ads::AAdManager& Ads() {
  return Ads::AdManagerFactory::GetAdManager();
}

}  // namespace

// The editor's parts, the run-time state and the methods callable by name are registered
// separately. A handler left out of the last group cannot be found by its name.
void WinPremiumPopup::describe(engine::TypeBuilder<WinPremiumPopup>& t) {
  t.base<Popup>();
  t.field("GameOverText", &WinPremiumPopup::GameOverText)
      .field("ParentContinue", &WinPremiumPopup::ParentContinue)
      .field("homeObj", &WinPremiumPopup::homeObj)
      .field("nextLevelObj", &WinPremiumPopup::nextLevelObj)
      .field("titleSuccess", &WinPremiumPopup::titleSuccess)
      .field("gobtnHome", &WinPremiumPopup::gobtnHome)
      .field("gobtnNext", &WinPremiumPopup::gobtnNext)
      .field("gobtnRestart", &WinPremiumPopup::gobtnRestart)
      .field("gobtnX2Coin", &WinPremiumPopup::gobtnX2Coin)
      .field("imageAdsButtonNext", &WinPremiumPopup::imageAdsButtonNext)
      .field("bannerCoin", &WinPremiumPopup::bannerCoin)
      .field("gobtnFinish", &WinPremiumPopup::gobtnFinish)
      .field("txtNumberWatchVideoX", &WinPremiumPopup::txtNumberWatchVideoX)
      .field("fireWork", &WinPremiumPopup::fireWork)
      .field("imageBg", &WinPremiumPopup::imageBg)
      .field("textProgress", &WinPremiumPopup::textProgress)
      .field("spriteLock", &WinPremiumPopup::spriteLock)
      .field("spriteUnlock", &WinPremiumPopup::spriteUnlock)
      .field("contentProgress", &WinPremiumPopup::contentProgress)
      .field("itemProgress", &WinPremiumPopup::itemProgress);
  t.runtime("isShow", &WinPremiumPopup::isShow)
      .runtime("currentPremium", &WinPremiumPopup::currentPremium)
      .runtime("isEnibleClick", &WinPremiumPopup::isEnibleClick)
      .runtime("isClickWatchADs", &WinPremiumPopup::isClickWatchADs)
      .runtime("levelGoResource", &WinPremiumPopup::levelGoResource);
  t.op("Close", &WinPremiumPopup::Close)
      .op("OnOpenSuccess", &WinPremiumPopup::OnOpenSuccess)
      .op("OnHomeButtonClick", &WinPremiumPopup::OnHomeButtonClick)
      .op("OnFinishPremiumButton", &WinPremiumPopup::OnFinishPremiumButton)
      .op("OnRestartLevelButtonClick", &WinPremiumPopup::OnRestartLevelButtonClick)
      .op("OnNextLevelButtonClick", &WinPremiumPopup::OnNextLevelButtonClick)
      .op("OnX2CoinButtonClick", &WinPremiumPopup::OnX2CoinButtonClick)
      .op("HandleClicked", &WinPremiumPopup::HandleClicked);
}

void WinPremiumPopup::onEnable() {
  auto& ads = Ads();
  // These three subscriptions hold this popup's address and are undone one by one in onDisable, so
  // a disabled popup does not react to a video meant for the normal win popup.
  ads.RewardedAdsToX2Coin.AddListener<&WinPremiumPopup::OnRewardAdsToX2Coin>(this);
  ads.RewardedAdReady.AddListener<&WinPremiumPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.AddListener<&WinPremiumPopup::OnRewardedShowFail>(this);
}

void WinPremiumPopup::onDisable() {
  auto& ads = Ads();
  ads.RewardedAdsToX2Coin.RemoveListener<&WinPremiumPopup::OnRewardAdsToX2Coin>(this);
  ads.RewardedAdReady.RemoveListener<&WinPremiumPopup::OnRewardedAdsReady>(this);
  ads.RewardedAdShowFailed.RemoveListener<&WinPremiumPopup::OnRewardedShowFail>(this);
}

// ---- opening ----

void WinPremiumPopup::OnOpen() {
  WinBeats::OpenOverGame(*this);
  if (auto* gm = GameManager::instance.get()) gm->isFailRestartLevel = false;
  // Clicks are locked for the first 2 s, until ShowResultPanel releases them.
  isEnibleClick = false;
  WinBeats::BounceIn(*this);

  // Finish and Next are both hidden here, because which of them returns is known only in
  // ShowButtons.
  for (engine::Object* part :
       {fireWork.get(), gobtnRestart.get(), gobtnHome.get(), gobtnNext.get(), gobtnFinish.get()})
    fx::Show(part, false);
  if (auto* label = txtNumberWatchVideoX.get())
    label->setText("X" + std::to_string(GameConfigManager::Current().numberWatchVideoX));

  isShow = true;
  Multiplier().Offer();

  WinBeats::PlayWin(*this, fireWork, GameOverText.get(), ParentContinue.get(), &GameConfig::coinPremium,
                    GameAnalytics::SUCCESS_PREMIUM_NO_ADS, [this] { ShowResultPanel(); });
}

// Matches by id and returns the entry itself, so a caller can hand it on to be played and changed.
// The result is null without a game manager or when the list lacks the id.
PremiumObj* WinPremiumPopup::SavedStory() const {
  auto* gm = GameManager::instance.get();
  if (!gm) return nullptr;
  for (PremiumObj& story : gm->premium.ListPremium)
    if (story.id == currentPremium.id) return &story;
  return nullptr;
}

bool WinPremiumPopup::IsStoryFinished() const {
  const PremiumObj* saved = SavedStory();
  if (!saved) return false;
  // Five levels give a last index of 4; an empty list gives -1.
  const auto last = static_cast<int32_t>(currentPremium.ListLevel.size()) - 1;
  // A replay of a story finished before: the level just won (the copy's) is the last. A first play: the
  // saved story, just moved on, stands on its last level, won.
  const PremiumObj& judged = saved->isPlayAgain ? currentPremium : *saved;
  // Both indices have to stand on the last level. On a first play of five levels, LastWinIndex 3
  // with CurrentIndex 4 means the last level is still to be played, and 4 with 4 means the story
  // is done.
  return judged.LastWinIndex == last && judged.CurrentIndex == last;
}

// 2 s: the result panel.
void WinPremiumPopup::ShowResultPanel() {
  WinBeats::ShowResultPanel(*this, GameOverText.get(), ParentContinue.get());

  // Added to the 2 s already passed, this brings the buttons in at 4.5 s.
  TaskUtil::Schedule(
      *this, [this] { ShowButtons(); }, 2.5f);
  // There is no gift bar to wait for here, so clicks are released at once, before the buttons have
  // popped in.
  isEnibleClick = true;

  if (auto* picture = imageBg.get()) {
    const SpriteAsset sprite = currentPremium.GetSpriteUI();
    picture->setSprite(sprite.ptr, sprite.path);
  }
  if (auto* name = textProgress.get()) name->setText(currentPremium.GetNamePremium());

  const bool finished = IsStoryFinished();
  // The story the gameplay controller plays, moved on by this win: its CurrentIndex is the next level.
  const auto* play = GamePlayController::instance.get();
  // With CurrentIndex 3 the levels 0 to 2 are won, so this is 2. Without a controller or a story
  // it is -1 and no level counts as won by index.
  const int64_t wonUpTo = play && play->currentPremium ? int64_t{play->currentPremium->CurrentIndex} - 1 : -1;
  // The finished flag is needed because the index stops at the last level: five levels end on
  // CurrentIndex 4, which alone would leave level 4 unwon. The index i is cast to signed, since an
  // unsigned comparison would turn -1 into a huge number and mark every dot.
  MakeProgressDots(
      *scene(), contentProgress.get(), itemProgress, currentPremium.ListLevel.size(),
      [finished, wonUpTo](size_t i) { return finished || static_cast<int64_t>(i) <= wonUpTo; }, spriteLock,
      spriteUnlock);
}

// 4.5 s: Home, Next or Finish, Restart.
void WinPremiumPopup::ShowButtons() {
  auto& tw = fx::Tweens(*this);
  auto popIn = [&tw](engine::Object* button, float delay) { fx::PopIn(tw, button, delay); };
  popIn(gobtnHome.get(), 0);
  // Next and Finish share the second place in the sequence, at 0.25 s, and the one not used is
  // hidden.
  if (IsStoryFinished()) {
    fx::Show(gobtnNext.get(), false);
    popIn(gobtnFinish.get(), 0.25f);
  } else {
    fx::Show(gobtnFinish.get(), false);
    popIn(gobtnNext.get(), 0.25f);
    fx::Show(imageAdsButtonNext.get(), false);
  }
  popIn(gobtnRestart.get(), 0.5f);
}

// ---- the stage-success display between two stages ----

void WinPremiumPopup::OnOpenSuccess(int32_t id) {
  // Only the base opening runs, so coins, progress and the click lock stay untouched; the id names
  // the stage to start next.
  WinBeats::ShowStageSuccess(*this, GameOverText.get(), ParentContinue.get(), id);
}

// ---- closing and the buttons ----

void WinPremiumPopup::OnClose() {
  Close(false);
}

// The argument is unnamed and has no effect: either value closes in the same way.
void WinPremiumPopup::Close(bool) {
  isShow = false;
  WinBeats::Close(*this);
}

// Shared by Home and Finish. The menu goes home and this popup closes before the stories open, so
// that they come up last.
void WinPremiumPopup::GoToStories() {
  if (!isEnibleClick) return;
  Menu* menu = Menu::instance.get();
  if (menu) menu->ReturnHome(true);
  OnClose();
  if (PremiumPopup* stories = menu ? menu->premiumPopup.get() : nullptr) stories->OnOpen();
}

void WinPremiumPopup::OnHomeButtonClick() {
  GoToStories();
}

void WinPremiumPopup::OnFinishPremiumButton() {
  GoToStories();
}

void WinPremiumPopup::OnRestartLevelButtonClick() {
  // The click lock is tested first, because CanStart is more than a question: it opens the
  // coming-soon popup when the level is missing.
  if (!isEnibleClick || !CanStart(currentPremium)) return;
  OnClose();
  // The replay runs on a second copy, so its progress changes neither currentPremium nor the saved
  // story. It cannot be a local variable, because LoadPremium gives its address to the gameplay
  // controller, which keeps it after this method returns.
  replayedPremium = currentPremium;
  LoadPremium(replayedPremium);
}

void WinPremiumPopup::OnNextLevelButtonClick() {
  if (!isEnibleClick) return;
  // The saved entry's CurrentIndex already points to the next level, whereas the copy still stands
  // on the one just won. Loading the entry itself lets further progress reach the game manager's
  // list.
  PremiumObj* saved = SavedStory();
  if (!saved || !CanStart(*saved)) return;
  OnClose();
  LoadPremium(*saved);
}

// A level that is not shipped keeps this popup and its buttons, with the coming-soon popup over it: closing
// first would leave the player on a finished level with nothing to press.
bool WinPremiumPopup::CanStart(const PremiumObj& story) const {
  // The path is built from the level id found at CurrentIndex, not from the index, and in the same
  // way as in LoadPremium, so both judge the same resource.
  const std::string path = ObjTag::PATHPREMIUM + std::to_string(story.GetLevelId(story.CurrentIndex));
  if (engine().resources().exists(path)) return true;
  Menu* menu = Menu::instance.get();
  if (CommingSoonPopup* soon = menu ? menu->commingSoonPopup.get() : nullptr) soon->OnOpen();
  return false;
}

bool WinPremiumPopup::LoadPremium(PremiumObj& premiumObj) {
  const int32_t id = premiumObj.GetLevelId(premiumObj.CurrentIndex);
  const std::string path = ObjTag::PATHPREMIUM + std::to_string(id);
  // False means that nothing was started, because either the resource or the controller is
  // missing. When only the controller is missing, levelGoResource has already been changed.
  if (!engine().resources().exists(path)) return false;
  levelGoResource = path;
  auto* play = GamePlayController::instance.get();
  if (!play) return false;
  // The controller gets the story before the level is selected, so that the level starts with the
  // right story in place. Only the address is stored, so premiumObj has to outlive the play.
  play->currentPremium = &premiumObj;
  play->SelectLevelPremium(id);
  return true;
}

// ---- the coin multiplier ----

CoinMultiplier WinPremiumPopup::Multiplier() {
  // The helper lives for one call only; isClickWatchADs and tweener carry its state from one ad
  // event to the next.
  return {*this, gobtnX2Coin.get(), bannerCoin.get(), isClickWatchADs, tweener};
}

void WinPremiumPopup::OnX2CoinButtonClick() {
  const auto* gm = GameManager::instance.get();
  if (gm && gm->IsTestApp) return;
  HandleClicked();
}

void WinPremiumPopup::HandleClicked() {
  // No coins are paid here: the reward arrives later as an event, and a failed video goes to
  // OnRewardedShowFail.
  Ads().ShowAdsToX2Coin();
}

void WinPremiumPopup::OnRewardAdsToX2Coin(const Ads::AAdManager&, const Ads::AdPlacement&) {
  // With 30 premium coins and a factor of 4 the video pays 30 * 3 = 90, which together with the 30
  // from the timeline makes 120. Both factors are widened to 64 bits before they are multiplied.
  const GameConfig& config = GameConfigManager::Current();
  // The video pays the multiplied coins less the premium coins, which the popup pays anyway.
  Multiplier().Pay(int64_t{config.coinPremium} * (int64_t{config.numberWatchVideoX} - 1),
                   GameAnalytics::SUCCESS_PREMIUM_ADS);
}

void WinPremiumPopup::OnRewardedAdsReady(const Ads::AAdManager&, const Ads::EventArgs&) {
  Multiplier().OnVideoReady();
}

void WinPremiumPopup::OnRewardedShowFail(const Ads::AAdManager&, const Ads::EventArgs&) {
  Multiplier().OnVideoFailed();
}

}  // namespace Kaveli::Quarn
