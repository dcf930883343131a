#pragma once
// The inside of the tween system (internal to engine/tween): the pool of records, the top-level list in the
// order tweens were made, and the stepping every kind shares. Where each part lives:
//
// clang-format off
//   TweenPool.cpp       records, chunks and the free list
//   TweenPlayback.cpp   delays, plays, loops, callbacks and the frame step
//   TweenSequence.cpp   sequences and their timeline
//   TweenHandle.cpp     what a Tween handle reads and sets
//   TweenSystem.cpp     the system as a whole: kill or complete by target, counts, installation
//   TweenKinds.cpp      the kind table; each family of kinds in its own file
// clang-format on

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenPool.h"

namespace engine {

namespace tweening {

// The common curves inline; the rest through the table of curves.
inline float ease(Ease e, float t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::Unset:
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    default:
      return evaluateEase(e, t);
  }
}

template <class T>
LifeToken* tokenOf(T* t) {
  return t ? t->lifetime().token() : nullptr;
}

}  // namespace tweening

struct TweenSystem::Impl {
  using Rec = tweening::Rec;
  using Cold = tweening::Cold;
  using Kind = tweening::Kind;

  explicit Impl(TweenSystem& s) : system(s) {}
  ~Impl();

  TweenSystem& system;
  tweening::TweenPool pool;
  // Top-level tweens in the order they were made. An entry whose generation no longer matches is a slot that
  // was released (and perhaps reused) since; it is dropped.
  struct Entry {
    Rec* rec;  // records never move, so the list keeps their address and spares the step a look-up
    uint32_t slot, gen;
  };
  std::vector<Entry> active;

  static Rec* live(const Entry& e) {
    return (e.rec->flags & tweening::kUsed) && e.rec->gen == e.gen ? e.rec : nullptr;
  }
  Rec& rec(uint32_t i) { return pool.rec(i); }
  Cold& cold(uint32_t i) { return pool.cold(i); }
  Rec* find(uint32_t slot, uint32_t gen) { return pool.find(slot, gen); }
  Engine& engine() const { return system.engine(); }

  // A record in use; `listed` puts it on the top-level list (sequence callbacks are not).
  uint32_t alloc(bool listed) {
    const uint32_t i = pool.alloc();
    if (listed) {
      Rec& r = rec(i);
      r.flags |= tweening::kListed;
      active.push_back({&r, i, r.gen});
    }
    return i;
  }
  // A listed tween of `kind` bound to `target`, whose life token it holds.
  uint32_t create(Kind kind, void* target, LifeToken* token, float duration) {
    const uint32_t i = alloc(true);
    Rec& r = rec(i);
    r.kind = kind;
    r.target = target;
    r.token = token;
    Lifetime::retain(token);
    r.duration = duration > 0 ? duration : 0;
    r.invDuration = r.duration > 0 ? 1 / r.duration : 0;
    return i;
  }
  // Lets the record go, with its children.
  void release(uint32_t i) {
    Rec& r = rec(i);
    for (uint32_t c = r.first; c != tweening::kNone;) {
      const uint32_t next = rec(c).next;
      release(c);
      c = next;
    }
    Lifetime::release(r.token);
    if (auto end = tweening::kindOf(r.kind).end) end(r);
    pool.free(i);
  }
  Tween handle(uint32_t i) { return Tween(&system, i, rec(i).gen); }

  // ---- Playback (TweenPlayback.cpp) ----

  void fire(TweenCallback& cb);
  // Puts the target at eased progress e; value tweens call their setter without a look-up.
  void applyEased(uint32_t i, Rec& r, float e) {
    if (r.kind == Kind::Float)
      tweening::floatSetter(r)(lerp(r.from.x, r.to.x, e));
    else
      tweening::kindOf(r.kind).apply(*this, i, r, e);
  }
  // Puts the target where progress t (0..1 of one play) says, played backwards on the way back of a yoyo.
  void applyAt(uint32_t i, Rec& r, float t) {
    if (backward(r)) t = 1 - t;
    applyEased(i, r, tweening::ease(r.ease, t));
  }
  static bool backward(const Rec& r) { return r.loopType == LoopType::Yoyo && (r.loop & 1); }
  // The end of one play that is followed by another.
  void nextPlay(Rec& r);
  // Moves a tween on by dt; true when its last play has just ended.
  bool advance(uint32_t i, double dt);
  // One step of one tween, with its callbacks.
  void stepOne(uint32_t i, double dt);
  // To the end now, with the callbacks of the way (the end of the running play for endless loops).
  void finishNow(uint32_t i);
  void kill(uint32_t i, bool complete);
  // The frame step over the top-level list: game time for most, real time for those set so.
  void step(double dt, double unscaledDt);

  // ---- Sequences (TweenSequence.cpp) ----

  bool advanceSequence(uint32_t i, Rec& r, double dt);
  // Runs the children of a sequence over its time span (t0, t1].
  void drive(uint32_t seq, double t0, double t1);
  // Children back to their start for the next play of a restarting sequence.
  void rewind(uint32_t c);
  // Places tween `c` in sequence `seq` at `at` seconds from its start.
  void place(uint32_t seq, uint32_t c, double at);
  // A tween that can go into a sequence: live, top-level, not the sequence or one of its parents.
  uint32_t placeable(uint32_t seq, const Tween& t);
};

}  // namespace engine

// The record behind a handle, or null when the handle is stale; for the handle's own members.
#define QUARN_TWEEN_REC(r) ::engine::tweening::Rec* r = sys_ ? sys_->impl_->find(slot_, gen_) : nullptr
