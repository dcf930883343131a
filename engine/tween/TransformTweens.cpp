// Tweens of an object's transform: position (world or local, whole or one axis), local scale, rotation
// (world or local) and jumps.

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

namespace {

Object& object(Rec& r) {
  return *static_cast<Object*>(r.target);
}

// Returns a reference, so the same call reads an axis in startVector and writes it in applyVector.
// Anything but 0 or 1 lands on z, so the axis must have passed validAxis first.
float& axisOf(Vec3& v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}
Vec3 lerp3(Vec3 a, Vec3 b, float t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)};
}

// ---- Position and scale: the whole vector, or one axis (its values in from.x and to.x) ----

template <Kind K>
Vec3 current(Transform& t) {
  if constexpr (K == Kind::Position)
    return t.position();
  else if constexpr (K == Kind::LocalPosition)
    return t.localPosition();
  else
    return t.localScale();
}

template <Kind K>
void put(Transform& t, Vec3 v) {
  if constexpr (K == Kind::Position)
    t.setPosition(v);
  else if constexpr (K == Kind::LocalPosition)
    t.setLocalPosition(v);
  else
    t.setLocalScale(v);
}

template <Kind K>
void startVector(TweenSystem::Impl&, uint32_t, Rec& r) {
  Vec3 v = current<K>(object(r).transform());
  // An axis tween keeps its one number in from.x whichever axis it moves, just as transformTween
  // puts the target in to.x.
  if (r.axis < 0)
    r.from = v;
  else
    r.from.x = axisOf(v, r.axis);
}

template <Kind K>
void applyVector(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  Transform& t = object(r).transform();
  Vec3 v;
  if (r.axis < 0) {
    v = lerp3(r.from, r.to, e);
  } else {
    // The other two axes are read afresh on each call and put back unchanged, so separate tweens
    // on x and y of one object can run side by side without undoing each other.
    v = current<K>(t);
    axisOf(v, r.axis) = lerp(r.from.x, r.to.x, e);
  }
  put<K>(t, v);
}

// ---- Rotation: Euler angles, each the shortest way; the world kind turns z in world space ----

// The signed difference b - a folded into (-180, 180].
float shortestTurn(float a, float b) {
  // fmod keeps the sign of b - a and stays within one full turn, so one correction is enough: 10
  // to 350 gives 340, then -20. A difference of exactly -180 becomes 180.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

template <Kind K>
void startRotation(TweenSystem::Impl&, uint32_t, Rec& r) {
  Object& o = object(r);
  Vec3 e = o.transform().localEuler();
  // World z is the local z plus the parent's world rotation: a child at 10 under a parent at 30
  // starts from 40. x and y stay local in both kinds.
  if (K == Kind::Rotation && o.parent()) e.z += o.parent()->transform().worldRotationZ();
  r.from = e;
  // The target is rewritten to lie within half a turn of the start, so plain interpolation takes
  // the short way: z from 40 to 350 becomes 40 to -10. A target one full turn away therefore means
  // no turn at all.
  r.to = {e.x + shortestTurn(e.x, r.to.x), e.y + shortestTurn(e.y, r.to.y), e.z + shortestTurn(e.z, r.to.z)};
}

template <Kind K>
void applyRotation(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  Object& o = object(r);
  Vec3 v = lerp3(r.from, r.to, e);
  // The parent's rotation is taken off as it is now, not as it was at the start, so the world
  // angle keeps to its path even when the parent turns meanwhile.
  if (K == Kind::Rotation && o.parent()) v.z -= o.parent()->transform().worldRotationZ();
  o.transform().setLocalEuler(v);
}

// ---- Jumps: the straight path with `count` arcs of height `power` over it ----

template <Kind K>
void startJump(TweenSystem::Impl&, uint32_t, Rec& r) {
  r.from = K == Kind::Jump ? object(r).transform().position() : object(r).transform().localPosition();
}

template <Kind K>
void applyJump(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  Vec3 v = lerp3(r.from, r.to, e);
  // Where a curve leaves 0..1 there is no arc; the object stays on the straight line, extended
  // beyond its ends.
  if (e > 0 && e < 1) {
    const float hops = e * static_cast<float>(r.p.jump.count);
    // f is the progress within the current hop, and 4f(1 - f) is a parabola that is 0 at take-off
    // and landing and 1 half way. With count 2 and e = 0.25, hops is 0.5 and the lift is the full
    // power.
    const float f = hops - std::floor(hops);
    v.y += r.p.jump.power * 4 * f * (1 - f);
  }
  Transform& t = object(r).transform();
  if constexpr (K == Kind::Jump)
    t.setPosition(v);
  else
    t.setLocalPosition(v);
}

// A tween of an object's transform towards `to`: the whole vector, or only `axis` (0, 1, 2) when given.
uint32_t transformTween(TweenSystem::Impl& m, Kind kind, Object* target, Vec3 to, float duration,
                        int axis = -1) {
  const uint32_t i = m.create(kind, target, tokenOf(target), duration);
  Rec& r = m.rec(i);
  if (axis >= 0) {
    r.axis = static_cast<int8_t>(axis);
    r.to.x = to.x;
  } else {
    r.to = to;
  }
  return i;
}

bool validAxis(int axis) {
  return axis >= 0 && axis <= 2;
}

}  // namespace

// Position, LocalPosition and Scale share the vector functions; the Kind argument picks the getter
// and setter at compile time.
constinit const TweenKind tweening::kPositionKind{&startVector<Kind::Position>, &applyVector<Kind::Position>,
                                                  &nextPlayCarriesOn, nullptr};
constinit const TweenKind tweening::kLocalPositionKind{
    &startVector<Kind::LocalPosition>, &applyVector<Kind::LocalPosition>, &nextPlayCarriesOn, nullptr};
constinit const TweenKind tweening::kScaleKind{&startVector<Kind::Scale>, &applyVector<Kind::Scale>,
                                               &nextPlayCarriesOn, nullptr};
constinit const TweenKind tweening::kRotationKind{
    &startRotation<Kind::Rotation>, &applyRotation<Kind::Rotation>, &nextPlayCarriesOn, nullptr};
constinit const TweenKind tweening::kLocalRotationKind{
    &startRotation<Kind::LocalRotation>, &applyRotation<Kind::LocalRotation>, &nextPlayCarriesOn, nullptr};
constinit const TweenKind tweening::kJumpKind{&startJump<Kind::Jump>, &applyJump<Kind::Jump>,
                                              &nextPlayCarriesOn, nullptr};
constinit const TweenKind tweening::kLocalJumpKind{&startJump<Kind::LocalJump>, &applyJump<Kind::LocalJump>,
                                                   &nextPlayCarriesOn, nullptr};

Tween TweenSystem::move(Object* target, Vec3 to, float duration) {
  if (!target) return {};
  return impl_->handle(transformTween(*impl_, Kind::Position, target, to, duration));
}

Tween TweenSystem::moveLocal(Object* target, Vec3 to, float duration) {
  if (!target) return {};
  return impl_->handle(transformTween(*impl_, Kind::LocalPosition, target, to, duration));
}

Tween TweenSystem::moveAxis(Object* target, int axis, float to, float duration, bool local) {
  if (!target || !validAxis(axis)) return {};
  const Kind kind = local ? Kind::LocalPosition : Kind::Position;
  return impl_->handle(transformTween(*impl_, kind, target, {to, 0, 0}, duration, axis));
}

Tween TweenSystem::scale(Object* target, Vec3 to, float duration) {
  if (!target) return {};
  return impl_->handle(transformTween(*impl_, Kind::Scale, target, to, duration));
}

Tween TweenSystem::scaleAxis(Object* target, int axis, float to, float duration) {
  if (!target || !validAxis(axis)) return {};
  return impl_->handle(transformTween(*impl_, Kind::Scale, target, {to, 0, 0}, duration, axis));
}

Tween TweenSystem::rotate(Object* target, Vec3 euler, float duration) {
  if (!target) return {};
  return impl_->handle(transformTween(*impl_, Kind::Rotation, target, euler, duration));
}

Tween TweenSystem::rotateLocal(Object* target, Vec3 euler, float duration) {
  if (!target) return {};
  return impl_->handle(transformTween(*impl_, Kind::LocalRotation, target, euler, duration));
}

Tween TweenSystem::jump(Object* target, Vec3 to, float power, int jumps, float duration) {
  if (!target) return {};
  const uint32_t i = transformTween(*impl_, Kind::Jump, target, to, duration);
  // At least one hop, since a count of 0 would keep hops at 0 and the path flat.
  impl_->rec(i).p.jump = {power, std::max(1, jumps)};
  return impl_->handle(i);
}

Tween TweenSystem::jumpLocal(Object* target, Vec3 to, float power, int jumps, float duration) {
  if (!target) return {};
  const uint32_t i = transformTween(*impl_, Kind::LocalJump, target, to, duration);
  impl_->rec(i).p.jump = {power, std::max(1, jumps)};
  return impl_->handle(i);
}

}  // namespace engine
