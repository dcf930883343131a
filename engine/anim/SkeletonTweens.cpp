#include "engine/anim/SkeletonTweens.h"

#include "engine/anim/SkeletonComponents.h"

namespace engine {

Tween fade(TweenSystem& tw, SkeletonAnimation* target, float alpha, float duration) {
  return tw.componentFloat(
      target,
      [](Component& c) {
        Skeleton* s = static_cast<SkeletonAnimation&>(c).skeleton();
        return s ? s->color.a : 1.0f;
      },
      [](Component& c, float v) {
        if (Skeleton* s = static_cast<SkeletonAnimation&>(c).skeleton()) s->color.a = v;
      },
      alpha, duration);
}

}  // namespace engine
