/*
 * Runs one configured step of a clip. OnAction re-arms the step and then either starts tweens at
 * once, with timeDelay as their delay, or asks for a handler by name after timeDelay. Every
 * handler applies its effect and ends in a callback: through InvokeCallBack after a wait, which
 * OnStopAction can hold back, or through CallBackNow, which it cannot. The shared flag isrun lets
 * the callback list fire once for each OnAction, however many tweens or timers report. Object
 * handles are resolved at the moment of use, and targets that no longer exist are skipped.
 */
#include "game/play/ActionController.h"

#include "engine/anim/SkeletonTweens.h"
#include "engine/tween/DrawableTweens.h"
#include "game/core/GameManager.h"
#include "game/ui/Menu.h"

namespace Kaveli::Quarn {

// The names given to op are the same strings that invoke passes in this file, so a renamed handler
// has to change in both places. Helpers that are called directly, such as Chain and CallBackNow,
// are not listed.
void ActionController::describe(engine::TypeBuilder<ActionController>& t) {
  t.field("actionType", &ActionController::actionType)
      .field("timeDelay", &ActionController::timeDelay)
      .field("timeAction", &ActionController::timeAction)
      .field("valueFloatTo", &ActionController::valueFloatTo)
      .field("valueBoolTo", &ActionController::valueBoolTo)
      .field("valueIntTo", &ActionController::valueIntTo)
      .field("valueVectorTo", &ActionController::valueVectorTo)
      .field("valueVectorTo2", &ActionController::valueVectorTo2)
      .field("valueVectorTo3", &ActionController::valueVectorTo3)
      .field("animType", &ActionController::animType)
      .field("animationGO", &ActionController::animationGO)
      .field("nameAnim", &ActionController::nameAnim)
      .field("HaveAnimTrack1", &ActionController::HaveAnimTrack1)
      .field("nameAnimTrack1", &ActionController::nameAnimTrack1)
      .field("isSetMixForAnim", &ActionController::isSetMixForAnim)
      .field("valueAnimMix", &ActionController::valueAnimMix)
      .field("timeScaleAnim", &ActionController::timeScaleAnim)
      .field("jumpPower", &ActionController::jumpPower)
      .field("numJump", &ActionController::numJump)
      .field("goTarget", &ActionController::goTarget)
      .field("easeType", &ActionController::easeType)
      .field("LstSprite", &ActionController::LstSprite)
      .field("currentCamera", &ActionController::currentCamera)
      .field("timeDuration", &ActionController::timeDuration)
      .field("countLoop", &ActionController::countLoop)
      .field("loopType", &ActionController::loopType)
      .field("vibrato", &ActionController::vibrato)
      .field("randomness", &ActionController::randomness)
      .field("goCamera", &ActionController::goCamera)
      .field("CallBackEvent", &ActionController::CallBackEvent)
      .runtime("isrun", &ActionController::isrun)
      .runtime("isCallBack", &ActionController::isCallBack);
  t.op("OnAction", &ActionController::OnAction)
      .op("OnHideUIIngame", &ActionController::OnHideUIIngame)
      .op("OnStopAction", &ActionController::OnStopAction)
      .op("OnActionCallBack", &ActionController::OnActionCallBack)
      .op("Compleshake", &ActionController::Compleshake)
      .op("OnActionAnim", &ActionController::OnActionAnim)
      .op("OnActionActive", &ActionController::OnActionActive)
      .op("OnActionFadeScene", &ActionController::OnActionFadeScene)
      .op("OnActionZoomCamera", &ActionController::OnActionZoomCamera)
      .op("OnActionShake", &ActionController::OnActionShake)
      .op("OnActionChangeOrderLayer", &ActionController::OnActionChangeOrderLayer)
      .op("OnActionFadeSpine", &ActionController::OnActionFadeSpine)
      .op("OnActionKillAll", &ActionController::OnActionKillAll)
      .op("InvokeOnfadeOut", &ActionController::InvokeOnfadeOut)
      .op("InvokeCallBack", &ActionController::InvokeCallBack);
}

void ActionController::OnAction() {
  // Clearing the flag is what lets a step that has already called back do so again. isCallBack is
  // left alone, so an OnStopAction outlasts a restart until OnActionCallBack lifts it.
  isrun = false;
  switch (actionType) {
    case ActionType::Move:
    case ActionType::Scale:
    case ActionType::Fade:
    case ActionType::Rotation:
    case ActionType::Jump:
    case ActionType::MoveBy:
      // These types do not wait in a timed call: the delay is handed to each tween instead, which
      // lets MoveBy give every target a delay of its own.
      StartTargetTweens();
      break;
    case ActionType::Init:
      StartInit();
      break;
    case ActionType::Anim:
      invoke("OnActionAnim", timeDelay);
      break;
    case ActionType::Active:
      invoke("OnActionActive", timeDelay);
      break;
    case ActionType::FadeScene:
      invoke("OnActionFadeScene", timeDelay);
      break;
    case ActionType::ZoomCamera:
      invoke("OnActionZoomCamera", timeDelay);
      break;
    case ActionType::Shake:
      invoke("OnActionShake", timeDelay);
      break;
    case ActionType::ChangeOrderLayer:
      invoke("OnActionChangeOrderLayer", timeDelay);
      break;
    case ActionType::FadeSpine:
      invoke("OnActionFadeSpine", timeDelay);
      break;
    case ActionType::KillAll:
      invoke("OnActionKillAll", timeDelay);
      break;
  }
}

void ActionController::Chain(engine::Tween tween) {
  // The completion holds a handle rather than the bare pointer, because the tween can outlive this
  // component. If the component is gone or inactive when the tween ends, the callbacks do not run.
  tween.onComplete([self = engine::Handle<ActionController>(this)] {
    if (ActionController* a = self.get(); a && a->isActiveAndEnabled()) a->invoke("InvokeCallBack", 0);
  });
}

void ActionController::StartTargetTweens() {
  engine::TweenSystem& tw = engine::tweens(engine());
  // Fade works on LstSprite and ignores goTarget. The callbacks come only from a finished tween,
  // so the list needs at least one live sprite for the chain to go on.
  if (actionType == ActionType::Fade) {
    for (auto& s : LstSprite)
      if (engine::SpriteRenderer* r = s.get())
        Chain(engine::fade(tw, r, valueFloatTo, timeAction).setDelay(timeDelay).setEase(easeType));
    return;
  }
  for (size_t i = 0; i < goTarget.size(); ++i) {
    engine::Object* o = goTarget[i].get();
    // A dead target is skipped but still uses up its index, so the MoveBy stagger of later targets
    // follows their place in the list.
    if (!o) continue;
    engine::Tween t;
    float delay = timeDelay;
    switch (actionType) {
      case ActionType::Move:
        t = tw.moveLocal(o, valueVectorTo, timeAction);
        break;
      case ActionType::Scale:
        t = tw.scale(o, valueVectorTo, timeAction);
        break;
      case ActionType::Rotation:
        t = tw.rotate(o, valueVectorTo, timeAction);
        break;
      case ActionType::Jump:
        t = tw.jumpLocal(o, valueVectorTo, jumpPower, numJump, timeAction);
        break;
      case ActionType::MoveBy:
        // The offset is taken from where the target stands now; later targets start one stagger apart.
        t = tw.moveLocal(o, o->transform().localPosition() + valueVectorTo, timeAction);
        // With timeDelay 1 and valueFloatTo 0.2, the targets at index 0, 1 and 2 start after 1.0,
        // 1.2 and 1.4 seconds.
        delay += valueFloatTo * static_cast<float>(i);
        break;
      // OnAction sends only the tween types here and Fade has returned above, so this case guards
      // against a new type reaching Chain with an empty tween.
      default:
        return;
    }
    Chain(t.setDelay(delay).setEase(easeType));
  }
}

// Puts each target into its starting pose with tweens of zero length; timeDelay and easeType play
// no part. Only the move is chained, so each target reports one completion rather than three.
void ActionController::StartInit() {
  engine::TweenSystem& tw = engine::tweens(engine());
  for (auto& h : goTarget) {
    engine::Object* o = h.get();
    if (!o) continue;
    tw.rotate(o, valueVectorTo3, 0);
    tw.scale(o, valueVectorTo2, 0);
    Chain(tw.moveLocal(o, valueVectorTo, 0).setDelay(0).setEase(engine::Ease::Linear));
  }
}

void ActionController::InvokeCallBack() {
  // A callback that arrives while isCallBack is false is dropped, not stored: calling
  // OnActionCallBack later does not replay it.
  if (CallBackEvent.empty() || isrun || !isCallBack) return;
  CallBackEvent.invoke();
  isrun = true;
}

// Runs the list inside the caller, so a next step wired to it has its OnAction called before the
// current handler returns.
void ActionController::CallBackNow() {
  if (CallBackEvent.empty() || isrun) return;
  CallBackEvent.invoke();
  isrun = true;
}

void ActionController::OnHideUIIngame() {
  if (Menu* m = Menu::instance.get()) m->HideAllUI();
}

void ActionController::OnActionAnim() {
  engine::SkeletonAnimation* skeleton = animationGO.get();
  engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
  // Without a skeleton or its state the step still calls back after timeAction, so a missing
  // animation does not stall the chain.
  if (!state) {
    invoke("InvokeCallBack", timeAction);
    return;
  }
  const bool loop = animType == AnimType::Loop;
  skeleton->timeScale = timeScaleAnim;
  engine::TrackEntry* entry = state->setAnimation(0, nameAnim, loop);
  // valueAnimMix counts only for looping steps; a step that plays once always mixes over 0.2
  // seconds when mixing is set.
  if (isSetMixForAnim) entry->mixDuration = loop ? valueAnimMix : 0.2f;
  // Track 1 may still hold an overlay from an earlier step. It is emptied over 0.1 seconds first,
  // and the new overlay, if there is one, is set after that so that it is not cleared.
  state->setEmptyAnimation(1, 0.1f);
  if (HaveAnimTrack1) state->setAnimation(1, nameAnimTrack1, loop);
  // A looping animation has no end to wait for, so timeAction alone decides when the chain goes
  // on.
  if (loop) {
    invoke("InvokeCallBack", timeAction);
    return;
  }
  const engine::Skeleton* s = skeleton->skeleton();
  const engine::AnimationData* a = s ? s->data().findAnimation(nameAnim) : nullptr;
  // The wait is the real playing time: a 2 second animation at timeScaleAnim 0.5 calls back after
  // 4 seconds, and at 2 after 1 second. An unknown animation name counts as 0 seconds.
  // timeScaleAnim is the divisor and must be above zero.
  invoke("InvokeCallBack", (a ? a->duration : 0.0f) / timeScaleAnim);
}

void ActionController::OnActionActive() {
  for (auto& h : goTarget)
    if (engine::Object* o = h.get()) o->setActive(valueBoolTo);
  invoke("InvokeCallBack", timeAction);
}

void ActionController::OnActionFadeScene() {
  if (Menu* m = Menu::instance.get()) m->FadeInPanel(1);
  // The fade-out has a fixed start and does not follow timeAction. With timeAction 0.3 the
  // callbacks run 0.2 seconds before the panel starts to clear.
  invoke("InvokeOnfadeOut", 0.5f);
  invoke("InvokeCallBack", timeAction);
}

void ActionController::InvokeOnfadeOut() {
  if (Menu* m = Menu::instance.get()) m->FadeOutPanel();
}

void ActionController::OnActionZoomCamera() {
  if (engine::Camera* c = currentCamera.get()) {
    // valueFloatTo is an offset from the size GameManager reports: 5 with -1.5 zooms to 3.5.
    // Without a GameManager the base is 0, so valueFloatTo becomes the target size itself.
    const float base = GameManager::instance ? GameManager::instance->GetMainCameraOrthoSize() : 0.0f;
    engine::orthographicSize(engine::tweens(engine()), c, base + valueFloatTo, timeAction);
  }
  invoke("InvokeCallBack", timeAction);
}

void ActionController::OnActionShake() {
  // The tween is kept in tweener because Compleshake ends the shake by the clock, timeAction after
  // this handler runs, however many loops countLoop asks for.
  if (engine::Object* o = goCamera.get())
    tweener = engine::tweens(engine())
                  .shakePosition(o, timeAction, valueVectorTo, vibrato, static_cast<float>(randomness), false,
                                 false)
                  .setLoops(countLoop, loopType)
                  .setDelay(timeDelay)
                  .setEase(easeType);
  invoke("Compleshake", timeAction);
}

void ActionController::Compleshake() {
  // The shake is stopped before the callbacks run, so a next step that moves the camera does not
  // compete with it.
  tweener.kill(false);
  CallBackNow();
}

void ActionController::OnActionChangeOrderLayer() {
  for (auto& h : goTarget) {
    engine::Object* o = h.get();
    if (!o) continue;
    // A sprite renderer takes precedence over a sorting group on the same object, and an object
    // with neither is left as it is.
    if (auto* r = o->getComponent<engine::SpriteRenderer>())
      r->sortingOrder = valueIntTo;
    else if (auto* g = o->getComponent<engine::SortingGroup>())
      g->sortingOrder = valueIntTo;
  }
  CallBackNow();
}

void ActionController::OnActionFadeSpine() {
  if (engine::SkeletonAnimation* s = animationGO.get())
    engine::fade(engine::tweens(engine()), s, valueFloatTo, timeAction).setEase(easeType);
  CallBackNow();  // the chain does not wait for the fade
}

void ActionController::OnActionKillAll() {
  // This acts on the engine's whole tween system, not only on this step's targets. The step's own
  // callbacks wait on a timed call instead of a tween.
  engine::tweens(engine()).killAll(false);
  invoke("InvokeCallBack", timeAction);
}

}  // namespace Kaveli::Quarn
