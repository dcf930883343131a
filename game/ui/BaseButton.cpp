/*
 * Turns a press into two chained scale tweens, out and back, and runs the callback list after the
 * second. isAnimRun is set for the whole chain and shuts out further presses.
 */
#include "game/ui/BaseButton.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/audio/SoundController.h"

namespace Kaveli::Quarn {

void BaseButton::describe(engine::TypeBuilder<BaseButton>& t) {
  t.field("completedAnimCallback", &BaseButton::completedAnimCallback);
  t.field("percentScale", &BaseButton::percentScale);
  t.field("isbtnSound", &BaseButton::isbtnSound);
  t.runtime("isAnimRun", &BaseButton::isAnimRun);
  t.op("ButtonClick", &BaseButton::ButtonClick);
}

void BaseButton::onCreate() {
  if (auto* button = object().getComponent<engine::ui::Button>()) {
    // The listener holds a handle, not a bare pointer, so a press after this component is gone
    // does nothing.
    engine::Handle<BaseButton> self(this);
    listenerId = button->addListener([self] {
      if (auto* b = self.get()) b->ButtonClick();
    });
  }
}

void BaseButton::onDestroy() {
  // An id of 0 means onCreate found no button to listen to.
  if (auto* button = object().getComponent<engine::ui::Button>(); button && listenerId)
    button->removeListener(listenerId);
}

void BaseButton::ButtonClick() {
  if (isAnimRun) return;
  if (!isbtnSound)
    if (auto* sound = SoundController::instance) sound->PlayRandomSfx(sound->Button, 1.3f);
  isAnimRun = true;
  // Read at each press, after the isAnimRun check: read in mid-bounce, a swollen 1.1 would become
  // the rest scale and the button would grow with each press.
  restScale = object().transform().localScale();
  // 110 gives 1.1, a tenth larger; 100 would give no swell.
  const float k = percentScale / 100.0f;
  engine::Handle<BaseButton> self(this);
  engine::tweens(engine())
      .scale(&object(), engine::Vec3{restScale.x * k, restScale.y * k, 0}, 0.05f)
      .onComplete([self] {
        if (auto* b = self.get()) b->OnBounceBack();
      });
}

void BaseButton::OnBounceBack() {
  engine::Handle<BaseButton> self(this);
  engine::tweens(engine()).scale(&object(), restScale, 0.05f).onComplete([self] {
    if (auto* b = self.get()) b->OnBounceDone();
  });
}

void BaseButton::OnBounceDone() {
  // Cleared before the callbacks run, so one of them may press the button again.
  isAnimRun = false;
  completedAnimCallback.invoke();
}

}  // namespace Kaveli::Quarn
