/*
 * Moves an object in x and y over a set time, one step per frame, inside a routine. Both kinds of
 * flight share coFly: starting one stops the routine recorded there, so two flights never pull at
 * the object together. A flight that reaches its duration lands exactly on its destination, clears
 * coFly and then runs its callback; one that is stopped earlier does not get that far.
 */
#include "game/ui/ObjFly.h"

#include <algorithm>

namespace Kaveli::Quarn {

// Half the time covers seven eighths of the way: GetX(0.5) = 1 - 0.125 = 0.875.
float ObjFly::GetX(float u) {
  const float v = u - 1;
  return 1 + v * v * v;
}

void ObjFly::PlaceXY(float x, float y) {
  auto& t = object().transform();
  t.setPosition({x, y, t.position().z});
}

void ObjFly::FlyTo(engine::Vec3 position, float duration, Callback callBack) {
  if (coFly) stopRoutine(coFly);
  coFly = 0;
  coFly = startRoutine(IEFly(position, duration, std::move(callBack)), "ObjFly.IEFly");
}

void ObjFly::FlySlowDownTo(engine::Vec3 position, float duration) {
  FlyTo(position, duration, {});
}

void ObjFly::FlyTo(engine::Object* target, float duration, Callback callBack, int index) {
  if (coFly) stopRoutine(coFly);
  coFly = 0;
  coFly = startRoutine(
      IEFlyTransform(engine::Handle<engine::Object>(target), duration, std::move(callBack), index),
      "ObjFly.IEFlyTransform");
}

engine::Routine ObjFly::IEFly(engine::Vec3 position, float duration, Callback callBack) {
  const engine::Vec3 q = object().transform().position();
  float e = 0;
  for (;;) {
    // Tested before the division below, so a duration of 0 lands at once.
    if (e >= duration) {
      PlaceXY(position.x, position.y);
      // Cleared before the callback, which may start a new flight whose id must stay in coFly.
      coFly = 0;
      callBack();
      co_return;
    }
    e += engine().clock().deltaTime();
    const float s = std::clamp(GetX(e / duration), 0.0f, 1.0f);
    PlaceXY(q.x + (position.x - q.x) * s, q.y + (position.y - q.y) * s);
    co_await engine::nextFrame();
  }
}

engine::Routine ObjFly::IEFlyTransform(engine::Handle<engine::Object> target, float duration,
                                       Callback callBack, int index) {
  const engine::Vec3 o = object().transform().position();
  // A target that goes away mid-flight keeps its last place as the destination.
  engine::Vec3 to = target ? target->transform().position() : o;
  // The bend point is fixed at the start: from (0, 0) to (10, 10) it is (6.5, 4) for an even index
  // and (-1.5, 4) for an odd one.
  const engine::Vec3 c{(to.x + o.x) * (index % 2 == 0 ? 0.65f : -0.15f), (o.y + to.y) * 2 / 5, 0};
  float e = 0;
  for (;;) {
    if (target) to = target->transform().position();
    if (e >= duration) {
      PlaceXY(to.x, to.y);
      coFly = 0;
      callBack();
      co_return;
    }
    e += engine().clock().deltaTime();
    const float s = GetX(e / duration);
    // Blending twice gives a quadratic Bezier curve from o to the target's latest place, bent
    // towards c.
    const engine::Vec3 ab = o + (c - o) * s;
    const engine::Vec3 bc = c + (to - c) * s;
    const engine::Vec3 p = ab + (bc - ab) * s;
    PlaceXY(p.x, p.y);
    co_await engine::nextFrame();
  }
}

}  // namespace Kaveli::Quarn
