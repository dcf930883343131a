#pragma once
// What each kind of tween does, in one table indexed by kind. A kind's three moments live together in its
// family's file (TransformTweens.cpp, CurveTweens.cpp, ShakeTween.cpp, ValueTweens.cpp, ComponentTweens.cpp,
// TypeTextTween.cpp, TweenSequence.cpp), beside the TweenSystem calls that make tweens of it.
//
// A new kind: add it to `Kind` (TweenRecord.h, before Sequence), give it a `TweenKind` in its family's file
// (or a new file), and list that in the table of TweenKinds.cpp, in the order of `Kind`.

#include <cstddef>
#include <cstdint>

#include "engine/tween/TweenRecord.h"

namespace engine::tweening {

struct TweenKind {
  // Reads the start values from the target, once, when the first delay has passed.
  void (*start)(TweenSystem::Impl& m, uint32_t slot, Rec& r);
  // Puts the target at eased progress `e` of the play (0 its start, 1 its end; overshooting eases go beyond).
  void (*apply)(TweenSystem::Impl& m, uint32_t slot, Rec& r, float e);
  // At the end of a play that another follows, before the loop count moves on: an incremental loop carries
  // its values on from where the play ended.
  void (*nextPlay)(TweenSystem::Impl& m, Rec& r);
  // When the record is let go: destroys what the kind built in place (null: nothing to destroy).
  void (*end)(Rec& r);
};

// Shared moments for kinds that need nothing, and the usual carrying on of `from`/`to`.
void startNothing(TweenSystem::Impl&, uint32_t, Rec&);
void applyNothing(TweenSystem::Impl&, uint32_t, Rec&, float);
void nextPlayNothing(TweenSystem::Impl&, Rec&);
void nextPlayCarriesOn(TweenSystem::Impl&, Rec& r);

extern const TweenKind kPositionKind, kLocalPositionKind, kScaleKind, kRotationKind, kLocalRotationKind,
    kJumpKind, kLocalJumpKind, kShakeKind, kComponentFloatKind, kFloatKind, kIntKind, kTypeTextKind,
    kCurveKind, kLocalCurveKind, kComponentColorKind, kComponentVectorKind, kSequenceKind, kCallbackKind;

// One entry per kind, in the order of Kind.
extern const TweenKind* const kKinds[];

inline const TweenKind& kindOf(Kind k) {
  return *kKinds[static_cast<size_t>(k)];
}

}  // namespace engine::tweening
