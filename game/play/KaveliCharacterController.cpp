/*
 * Listens for the stop and start animation signals from onStart until onDestroy, and turns both
 * into one time scale written to the skeletons in lstAnimation.
 */
#include "game/play/KaveliCharacterController.h"

#include "game/core/Events.h"

namespace Kaveli::Quarn {

void KaveliCharacterController::describe(engine::TypeBuilder<KaveliCharacterController>& t) {
  t.field("lstAnimation", &KaveliCharacterController::lstAnimation);
  t.op("OnStopAnimation", &KaveliCharacterController::OnStopAnimation)
      .op("OnStartAnimation", &KaveliCharacterController::OnStartAnimation);
}

void KaveliCharacterController::onStart() {
  Signals::Get<StopAnimationEvent>().AddListener<&KaveliCharacterController::OnStopAnimation>(this);
  Signals::Get<StartAnimationEvent>().AddListener<&KaveliCharacterController::OnStartAnimation>(this);
}

void KaveliCharacterController::onDestroy() {
  Signals::Get<StopAnimationEvent>().RemoveListener<&KaveliCharacterController::OnStopAnimation>(this);
  Signals::Get<StartAnimationEvent>().RemoveListener<&KaveliCharacterController::OnStartAnimation>(this);
}

// Zero holds a skeleton at its current pose and one plays it at normal speed. The earlier scale is
// not remembered, so a skeleton running at 0.5 comes back at 1 after a stop and start. Empty
// handles are skipped.
void KaveliCharacterController::SetTimeScale(float scale) {
  for (auto& a : lstAnimation)
    if (engine::SkeletonAnimation* s = a.get()) s->timeScale = scale;
}

}  // namespace Kaveli::Quarn
