// How every tween plays: the delay, then plays one after another as its loops say, its callbacks on the way,
// and the frame step over the top-level list.

#include <algorithm>

#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

namespace {
constexpr double kToTheEnd = 1e30;  // a step long enough to finish any finite tween
}  // namespace

void TweenSystem::Impl::fire(TweenCallback& cb) {
  engine().guard(nullptr, "tween callback", [&] { cb(); });
}

void TweenSystem::Impl::nextPlay(Rec& r) {
  kindOf(r.kind).nextPlay(*this, r);
  ++r.loop;
}

bool TweenSystem::Impl::advance(uint32_t i, double dt) {
  Rec& r = rec(i);
  if (!(r.flags & kStarted)) {
    r.elapsed += dt;
    if (r.elapsed < r.delay) return false;
    dt = r.elapsed - r.delay;
    r.elapsed = 0;
    r.flags |= kStarted;
    if (!(r.flags & kCaptured)) {
      r.flags |= kCaptured;
      kindOf(r.kind).start(*this, i, r);
    }
  }
  if (r.kind == Kind::Sequence) return advanceSequence(i, r, dt);
  if (r.duration <= 0) {
    // Plays of no length happen at once (an endless one once per step).
    if (r.loops < 0) {
      applyAt(i, r, 1);
      nextPlay(r);
      return false;
    }
    while (r.loop + 1 < r.loops) nextPlay(r);
    applyAt(i, r, 1);
    return true;
  }
  r.elapsed += dt;
  while (r.elapsed >= r.duration) {
    if (r.loops >= 0 && r.loop + 1 >= r.loops) {
      r.elapsed = r.duration;
      applyAt(i, r, 1);
      return true;
    }
    r.elapsed -= r.duration;
    nextPlay(r);
  }
  applyAt(i, r, static_cast<float>(r.elapsed) * r.invDuration);
  return false;
}

void TweenSystem::Impl::stepOne(uint32_t i, double dt) {
  Rec& r = rec(i);
  if (r.token && !r.token->alive) {
    r.flags |= kDead;
    return;
  }
  if (r.flags & kPaused) return;
  const bool finished = advance(i, dt);
  if (r.flags & kDead) return;
  if ((r.flags & (kHasUpdate | kStarted)) == (kHasUpdate | kStarted)) {
    fire(cold(i).update);
    if (r.flags & kDead) return;
  }
  if (finished && !(r.flags & kDone)) {
    r.flags |= kDone;
    if (r.flags & kHasComplete) fire(cold(i).complete);
  }
}

void TweenSystem::Impl::finishNow(uint32_t i) {
  Rec& r = rec(i);
  if (r.flags & (kDone | kDead)) return;
  if (r.kind == Kind::Callback) {
    r.flags |= kDone;
    if (r.flags & kHasComplete) fire(cold(i).complete);
    return;
  }
  if (r.loops < 0) r.loops = r.loop + 1;
  r.flags &= static_cast<uint16_t>(~kPaused);
  stepOne(i, kToTheEnd);
  if (!(r.flags & (kDone | kDead))) {
    // A sequence whose children outlast it, or a zero-length endless tween: end it here.
    r.flags |= kDone;
    if (r.flags & kHasComplete) fire(cold(i).complete);
  }
}

void TweenSystem::Impl::kill(uint32_t i, bool complete) {
  if (complete) finishNow(i);
  rec(i).flags |= kDead;
}

void TweenSystem::Impl::step(double d, double unscaled) {
  const size_t n = active.size();
  size_t w = 0;
  // Most tweens, most frames, are in the middle of a play with nothing to report: for them the step is the
  // new elapsed time and the value it puts on the target, nothing more.
  // Tweens on real time take the general step.
  constexpr uint16_t kPlainMask =
      kUsed | kStarted | kDone | kDead | kOwned | kPaused | kHasUpdate | kUnscaled;
  constexpr uint16_t kPlainWant = kUsed | kStarted;
  for (size_t k = 0; k < active.size(); ++k) {
    const Entry e = active[k];
    Rec& plain = *e.rec;
    if (k < n && plain.gen == e.gen && (plain.flags & kPlainMask) == kPlainWant &&
        plain.kind < Kind::Sequence && (!plain.token || plain.token->alive)) {
      const double elapsed = plain.elapsed + d;
      if (elapsed < plain.duration) {
        plain.elapsed = elapsed;
        applyAt(e.slot, plain, static_cast<float>(elapsed) * plain.invDuration);
        if (!(plain.flags & (kDone | kDead | kOwned))) {
          active[w++] = e;
          continue;
        }
      }
    }
    // Everything else: the end of a play, delays, sequences, callbacks, and the bookkeeping of tweens that
    // ended.
    Rec* r = live(e);
    if (!r) continue;
    // Tweens made by callbacks during this step (past n) move from the next one on.
    if (k < n && !(r->flags & (kDone | kDead | kOwned)))
      stepOne(e.slot, (r->flags & kUnscaled) ? unscaled : d);
    if (r->flags & kOwned)
      r->flags &= static_cast<uint16_t>(~kListed);
    else if (r->flags & (kDone | kDead))
      release(e.slot);
    else
      active[w++] = e;
  }
  active.resize(w);
}

}  // namespace engine
