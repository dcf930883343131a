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

void TweenSystem::killAll(bool complete) {
  Impl& m = *impl_;
  const size_t n = m.active.size();
  for (size_t k = 0; k < n; ++k) {
    const Impl::Entry e = m.active[k];
    Rec* r = m.live(e);
    if (r && !(r->flags & (kDone | kDead | kOwned))) m.kill(e.slot, complete);
  }
}

int TweenSystem::kill(const void* target, bool complete) {
  if (!target) return 0;
  Impl& m = *impl_;
  int count = 0;
  const size_t n = m.active.size();
  for (size_t k = 0; k < n; ++k) {
    const Impl::Entry e = m.active[k];
    Rec* r = m.live(e);
    if (!r || r->target != target || (r->flags & (kDone | kDead | kOwned))) continue;
    m.kill(e.slot, complete);
    ++count;
  }
  return count;
}

int TweenSystem::complete(const void* target) {
  if (!target) return 0;
  Impl& m = *impl_;
  int count = 0;
  const size_t n = m.active.size();
  for (size_t k = 0; k < n; ++k) {
    const Impl::Entry e = m.active[k];
    Rec* r = m.live(e);
    if (!r || r->target != target || (r->flags & (kDone | kDead | kOwned))) continue;
    m.finishNow(e.slot);
    ++count;
  }
  return count;
}

bool TweenSystem::isTweening(const void* target) const {
  if (!target) return false;
  for (const Impl::Entry& e : impl_->active) {
    const Rec* r = impl_->live(e);
    if (r && r->target == target && !(r->flags & (kDone | kDead | kOwned))) return true;
  }
  return false;
}

int TweenSystem::activeCount() const {
  int count = 0;
  for (const Impl::Entry& e : impl_->active)
    if (const Rec* r = impl_->live(e); r && !(r->flags & (kDone | kDead | kOwned))) ++count;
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
