/*
 * Builds tweens that fade or recolour a skeleton through its component: each tween gets a getter
 * and a setter that look the skeleton up anew on every call.
 */
#include "engine/anim/SkeletonTweens.h"

#include "engine/anim/SkeletonComponents.h"

namespace engine {

Tween fade(TweenSystem& tw, SkeletonAnimation* target, float alpha, float duration) {
  return tw.componentFloat(
      target,
      [](Component& c) {
        // With no skeleton the getter answers 1 and the setter below does nothing, so neither
        // dereferences null.
        Skeleton* s = static_cast<SkeletonAnimation&>(c).skeleton();
        return s ? s->color.a : 1.0f;
      },
      [](Component& c, float v) {
        if (Skeleton* s = static_cast<SkeletonAnimation&>(c).skeleton()) s->color.a = v;
      },
      alpha, duration);
}

Tween color(TweenSystem& tw, SkeletonAnimation* target, Color to, float duration) {
  return tw.componentColor(
      target,
      [](Component& c) {
        Skeleton* s = static_cast<SkeletonAnimation&>(c).skeleton();
        return s ? s->color : Color{};
      },
      [](Component& c, Color v) {
        if (Skeleton* s = static_cast<SkeletonAnimation&>(c).skeleton()) s->color = v;
      },
      to, duration);
}

}  // namespace engine
