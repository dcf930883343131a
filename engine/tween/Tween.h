#pragma once
// Tweens: values driven from where they are to where they should be over time, bound to a target.
//
// clang-format off
//   TweenSystem& tw = engine::tweens(engine);
//   tw.moveLocal(obj, {1, 2, 0}, 0.5f).setEase(Ease::OutBack).setDelay(0.2f).onComplete([this] { next(); });
//   tw.scale(button, 1.1f, 1).setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);
//   Sequence s = tw.sequence();
//   s.append(tw.moveY(notice, 1200, 3))
//       .append(tw.floatTo(this, [this] { return glow; }, [this](float v) { glow = v; }, 0, 0.5f))
//       .appendCallback([obj] { obj->setActive(false); });
// clang-format on
//
// Rules every tween follows:
// clang-format off
// - Time is game time (scaled; real time after setUnscaledTime), advanced once per frame in the Tweens
//   phase. A tween made before that phase moves in the same frame; one made inside a tween callback moves
//   from the next frame on.
// - The delay runs first; the start value is read from the target when the delay has passed, not when the
//   tween is made.
// - No ease chosen plays as out-quad. Loops: a count of plays (1 = once) or -1 for endless; restart replays
//   from the start, yoyo plays back and forth, incremental goes on from where the last play ended.
// - The target is held through its life token: a tween whose target is destroyed ends silently (no
//   completion callback). Whether the target is active does not matter.
// - Callbacks are stored in place (SmallFn); starting a tween allocates nothing once the pool is warm, and
//   the per-frame path allocates nothing.
// clang-format on
//
// A Tween is a small handle (system, slot, generation); it goes stale, harmlessly, when its tween ends.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/SmallFn.h"

namespace engine {

class Object;
class Component;
class TweenSystem;
struct LifeToken;

using TweenCallback = SmallFn<void()>;
using FloatGetter = SmallFn<float()>;
using FloatSetter = SmallFn<void(float)>;
using IntGetter = SmallFn<int()>;
using IntSetter = SmallFn<void(int)>;

// What a tween is bound to: an object or a component. A value tween's target is what its setter writes to
// (the component that owns the value, or its object), so that the tween ends with it.
class TweenTarget {
 public:
  TweenTarget(Object* object);
  TweenTarget(Component* component);
  void* pointer() const { return pointer_; }
  LifeToken* token() const { return token_; }

 private:
  void* pointer_;
  LifeToken* token_;
};

class Tween {
 public:
  Tween() = default;

  // Not yet completed or killed.
  bool active() const;
  // Active, past its delay and not paused.
  bool playing() const;
  bool paused() const;
  float duration() const;  // of one play, seconds
  int loops() const;
  int completedLoops() const;

  // Settings; each returns the same handle, so they chain. Set them before the tween is appended to a
  // sequence.
  Tween setEase(Ease ease) const;
  Tween setDelay(float seconds) const;
  Tween setLoops(int count, LoopType type = LoopType::Restart) const;
  Tween onComplete(TweenCallback callback) const;  // after the last play
  Tween onUpdate(TweenCallback callback) const;    // after every step that moved the value
  // Binds a value tween or a sequence to another target, for liveness and for killing by target (the other
  // kinds keep the target they were made for).
  Tween setTarget(Object* target) const;
  Tween setTarget(Component* target) const;
  Tween pause() const;
  Tween play() const;
  // Moves by real time instead of game time, so that it plays while the game stands still (a popup opening
  // over a paused screen, time scale 0). In a sequence, the sequence's own setting counts.
  Tween setUnscaledTime(bool unscaled = true) const;

  // Jumps to the end (the end of the running play for endless loops), runs the completion callback and ends.
  void complete() const;
  // Ends the tween; with `complete` it first jumps to the end as complete() does.
  void kill(bool complete = false) const;

  bool operator==(const Tween&) const = default;
  explicit operator bool() const { return active(); }

 protected:
  friend class TweenSystem;
  Tween(TweenSystem* system, uint32_t slot, uint32_t generation)
      : sys_(system), slot_(slot), gen_(generation) {}
  TweenSystem* sys_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

// A timeline of tweens and callbacks, itself a tween (delay, loops of kind restart, callbacks, kill,
// complete). A tween placed in a sequence is driven by it: configure it first (its delay counts as part of
// its place; endless loops play once), and do not control it on its own afterwards. When the target of any
// tween in it (or in a sequence nested in it, at any depth) is destroyed, the whole sequence ends silently,
// so that its callbacks never reach what is gone.
class Sequence : public Tween {
 public:
  Sequence() = default;
  // At the current end of the sequence.
  Sequence append(Tween t) const;
  // At the start of the last appended (or inserted) tween, playing alongside it.
  Sequence join(Tween t) const;
  // At `time` seconds from the start of the sequence.
  Sequence insert(float time, Tween t) const;
  Sequence appendCallback(TweenCallback callback) const;
  Sequence appendInterval(float seconds) const;

 private:
  friend class TweenSystem;
  using Tween::Tween;
};

class TweenSystem final : public FrameSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Positions, world or local, all axes or one (0 = x, 1 = y, 2 = z).
  Tween move(Object* target, Vec3 to, float duration);
  Tween moveLocal(Object* target, Vec3 to, float duration);
  Tween moveAxis(Object* target, int axis, float to, float duration, bool local);
  Tween moveX(Object* target, float to, float duration) { return moveAxis(target, 0, to, duration, false); }
  Tween moveY(Object* target, float to, float duration) { return moveAxis(target, 1, to, duration, false); }
  Tween moveLocalX(Object* target, float to, float duration) {
    return moveAxis(target, 0, to, duration, true);
  }
  Tween moveLocalY(Object* target, float to, float duration) {
    return moveAxis(target, 1, to, duration, true);
  }
  // Local scale: all axes, uniform, or one axis.
  Tween scale(Object* target, Vec3 to, float duration);
  Tween scale(Object* target, float to, float duration) { return scale(target, Vec3{to, to, to}, duration); }
  Tween scaleAxis(Object* target, int axis, float to, float duration);
  // Euler angles in degrees, each axis the shortest way (never more than half a turn). World rotation turns
  // the z angle in world space (x and y are local, as the world is flat).
  Tween rotate(Object* target, Vec3 euler, float duration);
  Tween rotateLocal(Object* target, Vec3 euler, float duration);
  // Hops to `to` in `jumps` arcs of height `power` (world up, or the parent's up for the local kind). The
  // ease shapes the whole path; fewer than one jump counts as one.
  Tween jump(Object* target, Vec3 to, float power, int jumps, float duration);
  Tween jumpLocal(Object* target, Vec3 to, float power, int jumps, float duration);
  // Along a curve from where the target is (when the delay has passed) to `to`: a quadratic Bezier curve
  // pulled towards `control`, or a cubic one pulled towards `control1` then `control2`; world positions, or
  // local ones. The ease shapes the way along the curve. A coin flies to the counter in an arc so:
  //   tw.moveCurve(coin, from + Vec3{0, 300, 0}, counterPosition, 0.8f).setEase(Ease::InOutQuad);
  Tween moveCurve(Object* target, Vec3 control, Vec3 to, float duration, bool local = false);
  Tween moveCurve(Object* target, Vec3 control1, Vec3 control2, Vec3 to, float duration, bool local = false);
  // Shakes the local position around where it was when the shake began, and comes back there. `vibrato` is
  // oscillations per second; each swing leaves on the far side of the last, turned by up to `randomness`
  // degrees; `snapping` rounds the position to whole units; `fadeOut` shrinks the swings to nothing by the
  // end. Directions come from engine.random() when the shake begins.
  Tween shakePosition(Object* target, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);

  // Generic values, bound to the target their setter writes to: the getter is read when the delay has passed,
  // the setter is called on every step while the target lives, and kill(target) stops them.
  Tween floatTo(TweenTarget target, FloatGetter getter, FloatSetter setter, float to, float duration);
  Tween floatFromTo(TweenTarget target, float from, float to, float duration, FloatSetter setter);
  // Whole numbers: the eased value rounded to the nearest integer.
  Tween intTo(TweenTarget target, IntGetter getter, IntSetter setter, int to, float duration);

  // A float reached through plain functions of a component (alpha, fill amount, camera size); the component
  // is the target. Used by the drawable shortcuts.
  using ComponentGet = float (*)(Component&);
  using ComponentSet = void (*)(Component&, float);
  Tween componentFloat(Component* target, ComponentGet get, ComponentSet set, float to, float duration);
  // A colour (each channel, alpha too) and a vector of a component, the same way: tints, rectangle sizes.
  using ComponentGetColor = Color (*)(Component&);
  using ComponentSetColor = void (*)(Component&, Color);
  Tween componentColor(Component* target, ComponentGetColor get, ComponentSetColor set, Color to,
                       float duration);
  using ComponentGetVector = Vec3 (*)(Component&);
  using ComponentSetVector = void (*)(Component&, Vec3);
  Tween componentVector(Component* target, ComponentGetVector get, ComponentSetVector set, Vec3 to,
                        float duration);
  // Types `text` into a string of a component, one shown character (code point) at a time in text order;
  // markup tags (<b>, <color=..>, <size=..> and their closings) appear whole as soon as the reveal reaches
  // them.
  using TextField = std::string& (*)(Component&);
  Tween typeText(Component* target, TextField field, std::string_view text, float duration);

  Sequence sequence();

  // Every running tween (and sequence) ends; with `complete`, each jumps to its end first.
  void killAll(bool complete = false);
  // Every tween whose target is `target` (an Object or a Component); returns how many.
  int kill(const void* target, bool complete = false);
  int complete(const void* target);
  bool isTweening(const void* target) const;
  // Tweens not yet ended (sequences count once; tweens inside them not at all).
  int activeCount() const;
  // Records kept for reuse, in use or free.
  size_t poolSize() const;

  // Advances every tween by `dt` seconds (those on real time by `unscaledDt`); runPhase calls it with the
  // frame's game and real deltas.
  void step(float dt) { step(dt, dt); }
  void step(float dt, float unscaledDt);
  void runPhase(Phase phase) override;

  Engine& engine() const { return engine_; }

  struct Impl;

 private:
  friend class Tween;
  friend class Sequence;
  Engine& engine_;
  std::unique_ptr<Impl> impl_;
};

// The engine's tween system, installed (as a service and on Phase::Tweens) on first use.
TweenSystem& tweens(Engine& engine);
TweenSystem& installTweens(Engine& engine);

}  // namespace engine
