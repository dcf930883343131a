/*
 * Stateless steps that a win popup calls on itself: each takes the popup by reference and works
 * through its tween system, the shared Menu and delayed tasks. PlayWin starts the timeline and
 * hands control back through its callback at 2 s, and the callers go on from there to
 * ShowResultPanel. Popup's own OnOpen and OnClose are called by qualified name, because the
 * popups' overrides lead back into these functions.
 */
#include "game/ui/WinBeats.h"

#include "game/analytics/GameAnalytics.h"
#include "game/audio/SoundController.h"
#include "game/core/Events.h"
#include "game/core/GameManager.h"
#include "game/core/TaskUtil.h"
#include "game/ui/Menu.h"
#include "game/ui/Popup.h"
#include "game/ui/PopupFx.h"

namespace Kaveli::Quarn::WinBeats {

namespace fx = PopupFx;
using engine::Ease;

namespace {
void PlaySound(engine::Asset<engine::AudioClip> SoundController::*clip) {
  if (auto* sound = SoundController::instance) sound->PlaySfxIsExist(sound->*clip, 1.3f);
}
}  // namespace

void OpenOverGame(Popup& popup) {
  // A virtual call here would reach the popup's override, which itself calls this function, and
  // recurse.
  popup.Popup::OnOpen();
  if (Menu* menu = Menu::instance.get()) {
    menu->FadeInPanel(0.5f);
    menu->HideAllUI();
  }
}

void BounceIn(Popup& popup) {
  auto& tw = fx::Tweens(popup);
  engine::Object* self = &popup.object();
  // The start values go in before the tweens are made, so that the growth runs from 0.75 and the
  // fade from 0.
  fx::SetAlpha(self, 0);
  fx::SetScale(self, 0.75f);
  fx::ScaleTo(tw, self, 1, 0.25f, Ease::OutBack);
  fx::FadeTo(tw, self, 1, 0.25f);
}

void DropTitle(Popup& popup, engine::Object* title) {
  fx::DropIn(fx::Tweens(popup), title, 0.5f);
  PlaySound(&SoundController::StageSuccess);
}

void PlayWin(Popup& popup, engine::Handle<engine::Object> firework, engine::Object* title,
             engine::Object* panel, int32_t GameConfig::*coins, int earnType,
             std::function<void()> showPanel) {
  TaskUtil::Schedule(
      popup,
      [coins, earnType] {
        if (auto* gm = GameManager::instance.get())
          gm->HandleUserCoinChanged(CoinChangeType::Earning, GameConfigManager::Current().*coins);
        Analytics::GameAnalytics::LogEventEarnSuccess(earnType);
      },
      3);
  // A handle is captured instead of a pointer, because the object is looked up only a second
  // later.
  TaskUtil::Schedule(
      popup, [firework] { fx::Show(firework.get(), true); }, 1);
  DropTitle(popup, title);
  fx::Show(panel, false);
  TaskUtil::Schedule(popup, std::move(showPanel), 2);
}

void ShowResultPanel(Popup& popup, engine::Object* title, engine::Object* panel) {
  fx::Show(title, false);
  auto& tw = fx::Tweens(popup);
  fx::Show(panel, true);
  fx::SetAlpha(panel, 0);
  fx::FadeTo(tw, panel, 1, 0.25f);
  PlaySound(&SoundController::LevelSuccess);

  if (Menu* menu = Menu::instance.get()) {
    menu->SetCoinMode(CoinMode::DisplayOnly);
    fx::SetScale(menu->Coin.get(), 0);
    fx::ScaleTo(tw, menu->Coin.get(), 1, 0.5f, Ease::OutBack);
  }
}

void Close(Popup& popup) {
  // The fade can outlast the popup, so the callback holds a handle and stops when it yields
  // nothing.
  engine::Handle<Popup> self(&popup);
  engine::Tween fade = fx::FadeTo(fx::Tweens(popup), &popup.object(), 0, 0.01f);
  auto finish = [self] {
    Popup* p = self.get();
    if (!p) return;
    if (Menu* menu = Menu::instance.get()) menu->FadeOutPanel();
    p->Popup::OnClose();
  };
  // Without a tween no completion would ever arrive, so the closing work runs directly.
  if (fade)
    fade.onComplete(finish);
  else
    finish();
}

void ShowStageSuccess(Popup& popup, engine::Object* title, engine::Object* panel, int32_t nextStage) {
  OpenOverGame(popup);
  BounceIn(popup);
  fx::Show(panel, false);
  DropTitle(popup, title);
  TaskUtil::Schedule(
      popup,
      [&popup, nextStage] {
        // The base OnClose skips the override's fade of the menu panel. The popup hides before the
        // event goes out, so the next stage's listeners find it already closed.
        popup.Popup::OnClose();
        Signals::Get<StartNextStageEvent>().Dispatch(nextStage);
      },
      2);
}

}  // namespace Kaveli::Quarn::WinBeats
