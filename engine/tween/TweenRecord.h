#pragma once
// The record of one tween as the tween system keeps it (internal to engine/tween): what kind it is, its
// timing, its target and the parameters of its kind.

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tweening {

constexpr uint32_t kNone = 0xFFFFFFFFu;

// What a tween drives. Each kind's behaviour (reading its start, putting its target at a point of the play,
// going on to the next play) sits in the kind table (TweenKinds.h), one file per family of kinds.
enum class Kind : uint8_t {
  Position,
  LocalPosition,
  Scale,
  Rotation,
  LocalRotation,
  Jump,
  LocalJump,
  Shake,
  ComponentFloat,
  Float,
  Int,
  TypeText,
  Curve,
  LocalCurve,
  ComponentColor,
  ComponentVector,
  // Not driven value by value; the frame step's fast path takes only the kinds above.
  Sequence,
  Callback,
  Count,
};

enum Flag : uint16_t {
  kUsed = 1 << 0,
  kStarted = 1 << 1,   // the delay of the current run has passed
  kCaptured = 1 << 2,  // start values have been read (once per tween)
  kDone = 1 << 3,
  kDead = 1 << 4,
  kOwned = 1 << 5,  // placed in a sequence, which drives it
  kPaused = 1 << 6,
  kHasUpdate = 1 << 7,
  kHasComplete = 1 << 8,
  kListed = 1 << 9,     // in the top-level list
  kUnscaled = 1 << 10,  // moves by real time, whatever the time scale
};

struct ShakeParams {
  Vec3 strength;
  float randomness;
  int32_t swings;
  uint32_t seed;
  bool snapping;
  bool fadeOut;
};

// The hot part of a tween, laid out so that a value tween's step reads two cache lines: the first holds the
// state every step reads, the second the inline setter of value tweens (or the parameters of the other
// kinds).
struct alignas(64) Rec {
  // Line one.
  uint16_t flags = 0;
  Kind kind = Kind::Float;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  int8_t axis = -1;
  uint32_t gen = 0;
  int32_t loop = 0;
  float duration = 0;
  float invDuration = 0;
  double elapsed = 0;  // in the delay before the start, then in the current play
  LifeToken* token = nullptr;
  Vec3 from{}, to{};
  // Line two.
  void* target = nullptr;
  union {
    struct {
      // A FloatSetter or IntSetter, built in place by the value kinds.
      alignas(16) unsigned char fn[sizeof(FloatSetter)];
      int32_t from, to;
    } value;
    struct {
      float power;
      int32_t count;
    } jump;
    ShakeParams shake;
    struct {
      TweenSystem::ComponentGet get;
      TweenSystem::ComponentSet set;
    } field;
    struct {
      TweenSystem::TextField field;
      uint32_t total;
      int32_t shown;
    } text;
    struct {
      double lastStart;
    } seq;
    struct {
      Vec3 pull1, pull2;  // the control points; a quadratic curve uses only the first
      bool cubic;
    } curve;
    struct {
      TweenSystem::ComponentGetColor get;
      TweenSystem::ComponentSetColor set;
      float fromAlpha, toAlpha;  // the colour's red, green and blue are in from and to
    } color;
    struct {
      TweenSystem::ComponentGetVector get;
      TweenSystem::ComponentSetVector set;
    } vector;
  } p{};
  // The rest.
  int32_t loops = 1;  // plays in all, -1 for endless
  float delay = 0;
  // Sequences: children in order; a child knows its place.
  uint32_t parent = kNone, first = kNone, last = kNone, next = kNone;
  double at = 0;
};
static_assert(sizeof(FloatSetter) == sizeof(IntSetter));
static_assert(offsetof(Rec, target) == 64, "the value setter must start the second cache line");

inline FloatSetter& floatSetter(Rec& r) {
  return *std::launder(reinterpret_cast<FloatSetter*>(r.p.value.fn));
}
inline IntSetter& intSetter(Rec& r) {
  return *std::launder(reinterpret_cast<IntSetter*>(r.p.value.fn));
}

// The cold part: callbacks, getters and the typed text, touched only by the tweens that use them.
struct Cold {
  TweenCallback complete, update;
  FloatGetter fget;
  IntGetter iget;
  std::string text;
};

}  // namespace engine::tweening
