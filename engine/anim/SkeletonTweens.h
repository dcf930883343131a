#pragma once
// Tween shortcuts for skeletons: the alpha or the whole of a world skeleton's colour, with the skeleton as
// the tween's target. Interface skeletons are graphics and fade or take a colour with the graphic shortcuts
// (engine/tween/DrawableTweens.h).
//
//   fade(tw, hero, 0, 0.5f);
//   color(tw, hero, {1, 0.6f, 0.6f, 1}, 0.3f);   // blushes

#include "engine/tween/Tween.h"

namespace engine {

class SkeletonAnimation;

Tween fade(TweenSystem& tweens, SkeletonAnimation* target, float alpha, float duration);
Tween color(TweenSystem& tweens, SkeletonAnimation* target, Color to, float duration);

}  // namespace engine
