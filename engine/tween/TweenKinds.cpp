/*
 * Defines the table that kindOf() indexes by Kind, and the shared functions for kinds with nothing
 * special to do.
 */
#include "engine/tween/TweenKinds.h"

#include <iterator>

namespace engine::tweening {

constexpr const TweenKind* const kKinds[] = {
    &kPositionKind,        &kLocalPositionKind, &kScaleKind,
    &kRotationKind,        &kLocalRotationKind, &kJumpKind,
    &kLocalJumpKind,       &kShakeKind,         &kComponentFloatKind,
    &kFloatKind,           &kIntKind,           &kTypeTextKind,
    &kCurveKind,           &kLocalCurveKind,    &kComponentColorKind,
    &kComponentVectorKind, &kSequenceKind,      &kCallbackKind,
};
// Catches a missing entry but not two swapped ones, which would run each other's functions.
static_assert(std::size(kKinds) == static_cast<size_t>(Kind::Count), "one entry per kind");

void startNothing(TweenSystem::Impl&, uint32_t, Rec&) {}
void applyNothing(TweenSystem::Impl&, uint32_t, Rec&, float) {}
void nextPlayNothing(TweenSystem::Impl&, Rec&) {}

// An incremental play from 2 to 5 is followed by one from 5 to 8.
void nextPlayCarriesOn(TweenSystem::Impl&, Rec& r) {
  if (r.loopType != LoopType::Incremental) return;
  const Vec3 d = r.to - r.from;
  r.from = r.to;
  r.to += d;
}

}  // namespace engine::tweening
