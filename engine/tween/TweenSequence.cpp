// Sequences: a timeline of tweens and callbacks, itself a tween. The children keep their place (`at`) and
// are stepped by the sequence over the part of its time that reaches them.

#include <algorithm>

#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

// A sequence and a callback step have no value of their own to put anywhere.
constinit const TweenKind tweening::kSequenceKind{&startNothing, &applyNothing, &nextPlayNothing, nullptr};
constinit const TweenKind tweening::kCallbackKind{&startNothing, &applyNothing, &nextPlayNothing, nullptr};

bool TweenSystem::Impl::advanceSequence(uint32_t i, Rec& r, double dt) {
  for (;;) {
    const double t0 = r.elapsed;
    const double t1 = std::min(t0 + dt, static_cast<double>(r.duration));
    drive(i, t0, t1);
    if (r.flags & kDead) return false;
    dt -= t1 - t0;
    r.elapsed = t1;
    if (t1 < r.duration) return false;
    // The end of a play: whatever has not finished (endless or re-timed children) finishes now, unless its
    // target is gone by then.
    for (uint32_t c = r.first; c != kNone; c = rec(c).next) {
      if (rec(c).flags & (kDone | kDead)) continue;
      finishNow(c);
      if (rec(c).flags & kDead) {
        r.flags |= kDead;
        return false;
      }
    }
    if (r.loops >= 0 && r.loop + 1 >= r.loops) return true;
    ++r.loop;
    rewind(r.first);
    r.elapsed = 0;
    if (dt <= 0 || r.duration <= 0) return false;
  }
}

void TweenSystem::Impl::drive(uint32_t seq, double t0, double t1) {
  for (uint32_t c = rec(seq).first; c != kNone; c = rec(c).next) {
    Rec& k = rec(c);
    // A child whose target is gone takes the whole sequence with it: what follows (callbacks above all) was
    // written for a target that no longer exists.
    if (k.token && !k.token->alive) {
      rec(seq).flags |= kDead;
      return;
    }
    if ((k.flags & (kDone | kDead)) || t1 < k.at) continue;
    if (k.kind == Kind::Callback) {
      k.flags |= kDone;
      if (k.flags & kHasComplete) fire(cold(c).complete);
    } else {
      stepOne(c, t1 - std::max(t0, k.at));
      // A nested sequence that died of a dead target takes this one with it, at every depth.
      if (k.kind == Kind::Sequence && (k.flags & kDead)) rec(seq).flags |= kDead;
    }
    if (rec(seq).flags & kDead) return;
  }
}

// The later children first, so that the first tween of a target sets where it starts.
void TweenSystem::Impl::rewind(uint32_t c) {
  if (c == kNone) return;
  rewind(rec(c).next);
  Rec& k = rec(c);
  if (k.flags & kDead) return;
  if (k.kind == Kind::Sequence)
    rewind(k.first);
  else if (k.kind != Kind::Callback && (k.flags & kCaptured) && (!k.token || k.token->alive))
    applyAt(c, k, 0);
  k.flags &= static_cast<uint16_t>(~(kStarted | kDone));
  k.elapsed = 0;
  k.loop = 0;
}

namespace {
double span(const Rec& r) {
  const int plays = r.loops < 0 ? 1 : std::max(1, r.loops);
  return r.delay + static_cast<double>(r.duration) * plays;
}
}  // namespace

void TweenSystem::Impl::place(uint32_t seq, uint32_t c, double at) {
  Rec& s = rec(seq);
  Rec& k = rec(c);
  k.flags |= kOwned;
  if (k.loops < 0) k.loops = 1;  // an endless child plays once
  k.parent = seq;
  k.at = std::max(0.0, at);
  k.next = kNone;
  if (s.last == kNone)
    s.first = c;
  else
    rec(s.last).next = c;
  s.last = c;
  s.p.seq.lastStart = k.at;
  s.duration = std::max(s.duration, static_cast<float>(k.at + span(k)));
}

uint32_t TweenSystem::Impl::placeable(uint32_t seq, const Tween& t) {
  if (t.sys_ != &system) return kNone;
  Rec* r = find(t.slot_, t.gen_);
  if (!r || (r->flags & (kOwned | kDone | kDead))) return kNone;
  for (uint32_t s = seq; s != kNone; s = rec(s).parent)
    if (s == t.slot_) return kNone;
  return t.slot_;
}

// ---- The handle ----

Sequence Sequence::append(Tween t) const {
  QUARN_TWEEN_REC(r);
  if (!r) return *this;
  auto& m = *sys_->impl_;
  if (uint32_t c = m.placeable(slot_, t); c != kNone) m.place(slot_, c, r->duration);
  return *this;
}

Sequence Sequence::join(Tween t) const {
  QUARN_TWEEN_REC(r);
  if (!r) return *this;
  auto& m = *sys_->impl_;
  if (uint32_t c = m.placeable(slot_, t); c != kNone)
    m.place(slot_, c, r->first == kNone ? 0 : r->p.seq.lastStart);
  return *this;
}

Sequence Sequence::insert(float time, Tween t) const {
  QUARN_TWEEN_REC(r);
  if (!r) return *this;
  auto& m = *sys_->impl_;
  if (uint32_t c = m.placeable(slot_, t); c != kNone) m.place(slot_, c, time);
  return *this;
}

Sequence Sequence::appendCallback(TweenCallback callback) const {
  QUARN_TWEEN_REC(r);
  if (!r || !callback) return *this;
  auto& m = *sys_->impl_;
  const uint32_t c = m.alloc(false);
  Rec& k = m.rec(c);
  k.kind = Kind::Callback;
  k.flags |= kHasComplete;
  m.cold(c).complete = std::move(callback);
  m.place(slot_, c, m.rec(slot_).duration);
  return *this;
}

Sequence Sequence::appendInterval(float seconds) const {
  QUARN_TWEEN_REC(r);
  if (r) r->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence TweenSystem::sequence() {
  const uint32_t i = impl_->create(Kind::Sequence, nullptr, nullptr, 0);
  return Sequence(this, i, impl_->rec(i).gen);
}

}  // namespace engine
