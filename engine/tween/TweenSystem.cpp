// The tween system as a whole: records made and let go, tweens killed or completed by target, counts, and
// its place in the frame.

#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

TweenSystem::Impl::~Impl() {
  pool.forEachUsed([&](uint32_t i) {
    Rec& r = rec(i);
    Lifetime::release(r.token);
    if (auto end = kindOf(r.kind).end) end(r);
  });
}

TweenSystem::TweenSystem(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(*this)) {}
TweenSystem::~TweenSystem() = default;

namespace {

// A tween still to play out: its record in use, neither done nor killed, and not driven by a sequence.
bool running(const Rec* r) {
  return r && !(r->flags & (kDone | kDead | kOwned));
}

// Calls `fn(slot)` for each running top-level tween of `target` (of every target when null) and counts
// them. The list is walked by index up to its length at the start, each entry copied: `fn` may kill or
// finish tweens, whose callbacks may start new ones (left for the next frame).
template <class Fn>
int forEachRunning(TweenSystem::Impl& m, const void* target, Fn fn) {
  int count = 0;
  const size_t n = m.active.size();
  for (size_t k = 0; k < n; ++k) {
    const TweenSystem::Impl::Entry e = m.active[k];
    const Rec* r = m.live(e);
    if (!running(r) || (target && r->target != target)) continue;
    fn(e.slot);
    ++count;
  }
  return count;
}

}  // namespace

void TweenSystem::killAll(bool complete) {
  Impl& m = *impl_;
  forEachRunning(m, nullptr, [&](uint32_t slot) { m.kill(slot, complete); });
}

int TweenSystem::kill(const void* target, bool complete) {
  if (!target) return 0;
  Impl& m = *impl_;
  return forEachRunning(m, target, [&](uint32_t slot) { m.kill(slot, complete); });
}

int TweenSystem::complete(const void* target) {
  if (!target) return 0;
  Impl& m = *impl_;
  return forEachRunning(m, target, [&](uint32_t slot) { m.finishNow(slot); });
}

bool TweenSystem::isTweening(const void* target) const {
  if (!target) return false;
  for (const Impl::Entry& e : impl_->active) {
    const Rec* r = impl_->live(e);
    if (running(r) && r->target == target) return true;
  }
  return false;
}

int TweenSystem::activeCount() const {
  int count = 0;
  for (const Impl::Entry& e : impl_->active)
    if (running(impl_->live(e))) ++count;
  return count;
}

size_t TweenSystem::poolSize() const {
  return impl_->pool.size();
}

void TweenSystem::step(float dt, float unscaledDt) {
  impl_->step(dt, unscaledDt);
}

void TweenSystem::runPhase(Phase phase) {
  if (phase == Phase::Tweens) step(engine_.clock().deltaTime(), engine_.clock().unscaledDeltaTime());
}

TweenSystem& installTweens(Engine& engine) {
  if (auto* s = engine.service<TweenSystem>()) return *s;
  auto system = std::make_shared<TweenSystem>(engine);
  engine.addSystem(Phase::Tweens, system.get());
  engine.setService<TweenSystem>(system);
  return *system;
}

TweenSystem& tweens(Engine& engine) {
  if (auto* s = engine.service<TweenSystem>()) return *s;
  return installTweens(engine);
}

}  // namespace engine
