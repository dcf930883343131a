/*
 * Puts the stored place, picture and order on the transform and the sprite renderer, either at
 * once or followed by two chained fades.
 */
#include "game/room/RoomDecorGo.h"

#include "engine/tween/DrawableTweens.h"

namespace Kaveli::Quarn {

void RoomDecorGo::describe(engine::TypeBuilder<RoomDecorGo>& t) {
  t.field("ID", &RoomDecorGo::ID);
  t.field("newValue", &RoomDecorGo::newValue);
  t.field("localPotision", &RoomDecorGo::localPotision);
  t.field("orderLayer", &RoomDecorGo::orderLayer);
  t.field("spriteRenderer", &RoomDecorGo::spriteRenderer);
}

void RoomDecorGo::Load() {
  object().transform().setLocalPosition(localPotision);
  if (auto* r = spriteRenderer.get()) {
    r->sprite = newValue;
    r->sortingOrder = orderLayer;
  }
}

void RoomDecorGo::LoadImageNew() {
  object().transform().setLocalPosition(localPotision);
  auto* r = spriteRenderer.get();
  if (!r) return;
  r->sortingOrder = orderLayer;
  r->sprite = newValue;
  // The callback runs after the first fade, when the renderer may be gone, so it keeps a handle to
  // check and not the raw pointer.
  engine::Handle<engine::SpriteRenderer> target(r);
  // Alpha goes to 0.5 in 0.1 s, then to 1 in 0.5 s: 0.6 s in all.
  engine::fade(engine::tweens(engine()), r, 0.5f, 0.1f)
      .setEase(engine::Ease::InOutElastic)
      .onComplete([target] {
        if (auto* s = target.get())
          engine::fade(engine::tweens(s->engine()), s, 1.0f, 0.5f).setEase(engine::Ease::InOutElastic);
      });
}

}  // namespace Kaveli::Quarn
