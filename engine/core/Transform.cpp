/*
 * Composes 2D affine maps and climbs the parent chain to turn local position, z rotation and scale
 * into world values. Nothing is cached: world queries start from the local fields and walk to the
 * root, so their cost grows with depth and a change to an ancestor shows at once. World points
 * return to local space through the inverse of the same matrix.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Object.h"

namespace engine {

Affine Affine::then(const Affine& m) const {
  Affine r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  // The child's offset is scaled and turned before this map's own is added: with a = 2, c = 0 and
  // tx = 10, a child at 3 lands at 2 * 3 + 10 = 16.
  r.tx = a * m.tx + c * m.ty + tx;
  r.ty = b * m.tx + d * m.ty + ty;
  r.tz = tz + m.tz;
  return r;
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  Affine r;
  // A zero scale on x or y cannot be undone; the identity comes back, which avoids a division by
  // zero.
  if (det == 0) return r;
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

Rect Affine::bounds(const Rect& r) const {
  const Vec3 c[4] = {apply({r.x, r.y, 0}), apply({r.x + r.w, r.y, 0}), apply({r.x + r.w, r.y + r.h, 0}),
                     apply({r.x, r.y + r.h, 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 Affine::scale() const {
  return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)};
}

float Affine::rotationDegrees() const {
  return static_cast<float>(std::atan2(b, a) * 180.0 / std::numbers::pi);
}

Affine Affine::trs(Vec2 position, float rotationDegrees, Vec2 scale) {
  const double rad = rotationDegrees * std::numbers::pi / 180.0;
  const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
  Affine m;
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.tx = position.x;
  m.ty = position.y;
  return m;
}

Affine Transform::localMatrix() const {
  Affine m = Affine::trs({position_.x, position_.y}, euler_.z, {scale_.x, scale_.y});
  m.tz = position_.z;
  return m;
}

Affine Transform::worldMatrix() const {
  Affine m = localMatrix();
  // The ancestor goes on the left so that the inner map applies first; affine maps do not commute.
  for (const Object* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix().then(m);
  return m;
}

Vec3 Transform::position() const {
  const Affine m = worldMatrix();
  return {m.tx, m.ty, m.tz};
}

void Transform::setPosition(Vec3 world) {
  const Object* p = owner_.parent();
  if (!p) {
    position_ = world;
    return;
  }
  position_ = p->transform().worldMatrix().inverse().apply(world);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = scale_;
  for (const Object* p = owner_.parent(); p; p = p->parent()) {
    const Vec3 ps = p->transform().localScale();
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

float Transform::worldRotationZ() const {
  // Angles are summed, not wrapped: 270 under a parent at 180 gives 450, where the matrix would
  // report 90.
  float z = euler_.z;
  for (const Object* p = owner_.parent(); p; p = p->parent()) z += p->transform().localEuler().z;
  return z;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  return worldMatrix().inverse().apply(world);
}

}  // namespace engine
