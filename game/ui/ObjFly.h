#pragma once
// One flying icon: a straight flight that starts fast and slows into its end, or a curved one that arcs out
// to one side and lands on a (possibly moving) target. Only x and y of the world position move; z stays.
// A new flight stops the running one.

#include "engine/core/Core.h"
#include "game/core/Callback.h"

namespace Kaveli::Quarn {

class ObjFly : public engine::Component {
  QUARN_COMPONENT(ObjFly)
 public:
  engine::RoutineId coFly = 0;  // the running flight, 0 for none

  static void describe(engine::TypeBuilder<ObjFly>& t) { t.runtime("coFly", &ObjFly::coFly); }

  // s(u) = 1 + (u - 1)^3: fast at the start, slowing into the end.
  static float GetX(float u);

  void FlyTo(engine::Vec3 position, float duration, Callback callBack);
  void FlySlowDownTo(engine::Vec3 position, float duration);
  // Even icons arc out to one side, odd ones to the other, then converge on the target.
  void FlyTo(engine::Object* target, float duration, Callback callBack, int index);

 private:
  engine::Routine IEFly(engine::Vec3 position, float duration, Callback callBack);
  engine::Routine IEFlyTransform(engine::Handle<engine::Object> target, float duration, Callback callBack,
                                 int index);
  void PlaceXY(float x, float y);
};

}  // namespace Kaveli::Quarn
