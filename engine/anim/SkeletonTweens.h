#pragma once
// Tween shortcuts for skeletons: the alpha of a world skeleton's colour, with the skeleton as the tween's
// target. Interface skeletons are graphics and fade with the graphic shortcut
// (engine/tween/DrawableTweens.h).
//
//   fade(tw, hero, 0, 0.5f);

#include "engine/tween/Tween.h"

namespace engine {

class SkeletonAnimation;

Tween fade(TweenSystem& tweens, SkeletonAnimation* target, float alpha, float duration);

}  // namespace engine
