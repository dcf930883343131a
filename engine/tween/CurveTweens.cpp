// Moves along Bezier curves, world or local: quadratic through one control point, cubic through two. Coins
// fly to the counter in an arc so.

#include "engine/core/Object.h"
#include "engine/tween/TweenImpl.h"

namespace engine {

using namespace tweening;

namespace {

Transform& transformOf(Rec& r) {
  return static_cast<Object*>(r.target)->transform();
}

template <Kind K>
void startCurve(TweenSystem::Impl&, uint32_t, Rec& r) {
  r.from = K == Kind::Curve ? transformOf(r).position() : transformOf(r).localPosition();
}

// The point at t of the curve from r.from to r.to, in Bernstein form.
Vec3 pointAt(const Rec& r, float t) {
  const float u = 1 - t;
  const Vec3& a = r.from;
  const Vec3& b = r.p.curve.pull1;
  if (!r.p.curve.cubic) return a * (u * u) + b * (2 * u * t) + r.to * (t * t);
  const Vec3& c = r.p.curve.pull2;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + r.to * (t * t * t);
}

template <Kind K>
void applyCurve(TweenSystem::Impl&, uint32_t, Rec& r, float e) {
  const Vec3 p = pointAt(r, e);
  if constexpr (K == Kind::Curve)
    transformOf(r).setPosition(p);
  else
    transformOf(r).setLocalPosition(p);
}

// An incremental loop flies the same curve again from where the last one ended.
void nextCurve(TweenSystem::Impl&, Rec& r) {
  if (r.loopType != LoopType::Incremental) return;
  const Vec3 d = r.to - r.from;
  r.from = r.to;
  r.to += d;
  r.p.curve.pull1 += d;
  r.p.curve.pull2 += d;
}

}  // namespace

constinit const TweenKind tweening::kCurveKind{&startCurve<Kind::Curve>, &applyCurve<Kind::Curve>, &nextCurve,
                                               nullptr};
constinit const TweenKind tweening::kLocalCurveKind{&startCurve<Kind::LocalCurve>,
                                                    &applyCurve<Kind::LocalCurve>, &nextCurve, nullptr};

Tween TweenSystem::moveCurve(Object* target, Vec3 control, Vec3 to, float duration, bool local) {
  if (!target) return {};
  const uint32_t i = impl_->create(local ? Kind::LocalCurve : Kind::Curve, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  r.to = to;
  r.p.curve = {control, control, false};
  return impl_->handle(i);
}

Tween TweenSystem::moveCurve(Object* target, Vec3 control1, Vec3 control2, Vec3 to, float duration,
                             bool local) {
  if (!target) return {};
  const uint32_t i = impl_->create(local ? Kind::LocalCurve : Kind::Curve, target, tokenOf(target), duration);
  Rec& r = impl_->rec(i);
  r.to = to;
  r.p.curve = {control1, control2, true};
  return impl_->handle(i);
}

}  // namespace engine
