/*
 * Turns the end of a clip into the next move of the level. An intro asks its stage to show the
 * item buttons; a pass or fail clip sends its result at once and the win or loss half a second
 * later. A pass clip with a nextStage opens the win popup with that stage's id, and the stage
 * starts when StartNextStageEvent brings the same id back.
 */
#include "game/play/ClipController.h"

#include "game/core/Events.h"
#include "game/play/StageControler.h"
#include "game/ui/Menu.h"
#include "game/ui/WinPopup.h"

namespace Kaveli::Quarn {

void ClipController::describe(engine::TypeBuilder<ClipController>& t) {
  t.runtime("curentStage", &ClipController::curentStage)
      .field("id", &ClipController::id)
      .field("clipType", &ClipController::clipType)
      .field("nextStage", &ClipController::nextStage)
      .field("isFadeNextStage", &ClipController::isFadeNextStage)
      .field("eventStartCall", &ClipController::eventStartCall);
  t.op("OnPlayClip", &ClipController::OnPlayClip)
      .op("OnEndClip", &ClipController::OnEndClip)
      .op("OnNextStage", &ClipController::OnNextStage)
      .op("InvokeOnSuccess", &ClipController::InvokeOnSuccess)
      .op("InvokeOnFail", &ClipController::InvokeOnFail)
      .op("InvokeOnfadeOut", &ClipController::InvokeOnfadeOut);
}

void ClipController::onEnable() {
  // nextStage has to be set before the clip is enabled, otherwise the clip never hears the event.
  // The subscribed flag makes onDisable undo just what was done here, even if nextStage has gone
  // by then.
  if (!nextStage) return;
  Signals::Get<StartNextStageEvent>().AddListener<&ClipController::OnNextStage>(this);
  subscribed = true;
}

void ClipController::onDisable() {
  if (!subscribed) return;
  Signals::Get<StartNextStageEvent>().RemoveListener<&ClipController::OnNextStage>(this);
  subscribed = false;
}

void ClipController::onStart() {
  if (engine::Object* parent = object().parent()) curentStage = parent->getComponent<StageControler>();
}

void ClipController::OnPlayClip() {
  if (!eventStartCall.empty()) eventStartCall.invoke();
}

void ClipController::OnEndClip() {
  switch (clipType) {
    case ClipType::Intro:
      if (StageControler* stage = curentStage.get()) stage->OnShowItemButtonEndIntro();
      break;
    case ClipType::Pass:
      Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Pass);
      Signals::Get<ChooseSuccessItem>().Dispatch(id);
      // The choice popup marks its button now, the win follows at 0.5 seconds and the popup's
      // scheduled close at 1 second.
      invoke("InvokeOnSuccess", 0.5f);
      break;
    case ClipType::Fail:
      Signals::Get<ChangeProcessBarEvent>().Dispatch(ProcessBarItemType::Fail);
      Signals::Get<ChooseFailItem>().Dispatch(id);
      invoke("InvokeOnFail", 0.5f);
      break;
  }
}

void ClipController::InvokeOnSuccess() {
  StageControler* next = nextStage.get();
  // Only a pass clip without a following stage wins the whole level.
  if (!next) {
    Signals::Get<WinEvent>().Dispatch();
    return;
  }
  Menu* m = Menu::instance.get();
  if (WinPopup* win = m ? m->winPopup.get() : nullptr) win->OnOpenSuccess(next->id);
  Signals::Get<StopAnimationEvent>().Dispatch();
}

void ClipController::InvokeOnFail() {
  Signals::Get<LoseEvent>().Dispatch();
}

void ClipController::OnNextStage(int32_t stageId) {
  StageControler* next = nextStage.get();
  // The event reaches every subscribed clip, so the id picks out the one that leads to the
  // requested stage.
  if (!next || next->id != stageId) return;
  if (isFadeNextStage) {
    if (Menu* m = Menu::instance.get()) m->FadeInPanelOnSuccess(1);
    // The stage changes at the moment the panel begins to clear, a quarter of a second after the
    // fade-in started.
    invoke("InvokeOnfadeOut", 0.25f);
    return;
  }
  StartNextStage();
}

void ClipController::InvokeOnfadeOut() {
  if (Menu* m = Menu::instance.get()) m->FadeOutPanel();
  StartNextStage();
}

void ClipController::StartNextStage() {
  if (StageControler* next = nextStage.get()) next->OnStartStage();
  if (Menu* m = Menu::instance.get()) m->OnShowGame();
  Signals::Get<StartAnimationEvent>().Dispatch();
}

}  // namespace Kaveli::Quarn
