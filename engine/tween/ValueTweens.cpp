// Tweens of plain values: a float or a whole number through a setter kept in place in the record, and a
// float of a component reached through two plain functions.

#include <cmath>
#include <new>

#include "engine/core/Component.h"
#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

namespace {

// With no getter, as after floatFromTo, from.x keeps the value written when the tween was made.
void startFloat(TweenSystem::Impl& m, uint32_t i, Rec& r) {
  if (Cold& c = m.cold(i); c.fget) r.from.x = c.fget();
}
void applyFloat(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  floatSetter(r)(lerp(r.from.x, r.to.x, e));
}
// The setter was built by placement new in raw bytes inside a union, so nothing destroys it unless
// this runs.
void endFloat(Rec& r) {
  floatSetter(r).~FloatSetter();
}

// With no getter the tween starts from the 0 that intTo stored.
void startInt(TweenSystem::Impl& m, uint32_t i, Rec& r) {
  if (Cold& c = m.cold(i); c.iget) r.p.value.from = c.iget();
}
void applyInt(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  // Double arithmetic keeps the difference of two distant ints from overflowing and holds large
  // values that a float would round. From 0 to 10 at e = 0.25 gives 2.5, which lround takes away
  // from zero to 3.
  const double v = r.p.value.from + (static_cast<double>(r.p.value.to) - r.p.value.from) * e;
  intSetter(r)(static_cast<int>(std::lround(v)));
}
// The ends of an int tween lie in p.value, so it moves them on itself. An incremental 0 to 10
// plays next as 10 to 20; other loop types keep their range.
void nextInt(TweenSystem::Impl&, Rec& r) {
  if (r.loopType != LoopType::Incremental) return;
  const int32_t d = r.p.value.to - r.p.value.from;
  r.p.value.from = r.p.value.to;
  r.p.value.to += d;
}
void endInt(Rec& r) {
  intSetter(r).~IntSetter();
}

Component& component(Rec& r) {
  return *static_cast<Component*>(r.target);
}
void startComponentFloat(TweenSystem::Impl&, uint32_t, Rec& r) {
  r.from.x = r.p.field.get(component(r));
}
void applyComponentFloat(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  r.p.field.set(component(r), lerp(r.from.x, r.to.x, e));
}

}  // namespace

constinit const TweenKind tweening::kFloatKind{&startFloat, &applyFloat, &nextPlayCarriesOn, &endFloat};
constinit const TweenKind tweening::kIntKind{&startInt, &applyInt, &nextInt, &endInt};
// No end function here: the parameters are two plain function pointers, with nothing to destroy.
constinit const TweenKind tweening::kComponentFloatKind{&startComponentFloat, &applyComponentFloat,
                                                        &nextPlayCarriesOn, nullptr};

Tween TweenSystem::floatTo(TweenTarget target, FloatGetter getter, FloatSetter setter, float to,
                           float duration) {
  if (!target.pointer() || !setter) return {};
  // From here until the setter is built in place, the record must not be ended, since endFloat
  // would destroy an object that does not exist.
  const uint32_t i = impl_->create(Kind::Float, target.pointer(), target.token(), duration);
  impl_->cold(i).fget = std::move(getter);
  Rec& r = impl_->rec(i);
  ::new (static_cast<void*>(r.p.value.fn)) FloatSetter(std::move(setter));
  r.to.x = to;
  return impl_->handle(i);
}

Tween TweenSystem::floatFromTo(TweenTarget target, float from, float to, float duration, FloatSetter setter) {
  if (!target.pointer() || !setter) return {};
  const uint32_t i = impl_->create(Kind::Float, target.pointer(), target.token(), duration);
  // No getter is stored: startFloat would use one to overwrite the given start.
  Rec& r = impl_->rec(i);
  ::new (static_cast<void*>(r.p.value.fn)) FloatSetter(std::move(setter));
  r.from.x = from;
  r.to.x = to;
  return impl_->handle(i);
}

Tween TweenSystem::intTo(TweenTarget target, IntGetter getter, IntSetter setter, int to, float duration) {
  if (!target.pointer() || !setter) return {};
  const uint32_t i = impl_->create(Kind::Int, target.pointer(), target.token(), duration);
  impl_->cold(i).iget = std::move(getter);
  Rec& r = impl_->rec(i);
  ::new (static_cast<void*>(r.p.value.fn)) IntSetter(std::move(setter));
  r.p.value.from = 0;
  r.p.value.to = to;
  return impl_->handle(i);
}

Tween TweenSystem::componentFloat(Component* target, ComponentGet get, ComponentSet set, float to,
                                  float duration) {
  if (!target || !get || !set) return {};
  const uint32_t i = impl_->create(Kind::ComponentFloat, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  r.p.field = {get, set};
  r.to.x = to;
  return impl_->handle(i);
}

}  // namespace engine
