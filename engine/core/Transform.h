#pragma once
// An object's place: local position, Euler rotation (degrees) and scale relative to its parent. The world is
// 2D with depth: rotation about z turns the x/y plane; x and y rotations are kept for tweens but do not
// affect drawing.

#include "engine/core/Math.h"

namespace engine {

class Object;

// A 2D affine map with depth carried along: world = M * local.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;  // columns (a, b) and (c, d)
  float tx = 0, ty = 0, tz = 0;
  Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // Translation, rotation about z (degrees) and scale, in that order of application: scale first.
  static Affine trs(Vec2 position, float rotationDegrees, Vec2 scale);
  Affine then(const Affine& child) const;  // this * child
  Affine inverse() const;
  // The axis-aligned rectangle that holds `r` once mapped by this affine.
  Rect bounds(const Rect& r) const;
  Vec2 scale() const;  // lengths of the two columns
  float rotationDegrees() const;
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return position_; }
  void setLocalPosition(Vec3 p) { position_ = p; }
  Vec3 localEuler() const { return euler_; }
  void setLocalEuler(Vec3 e) { euler_ = e; }
  Vec3 localScale() const { return scale_; }
  void setLocalScale(Vec3 s) { scale_ = s; }

  Affine localMatrix() const;
  Affine worldMatrix() const;
  Vec3 position() const;         // world position
  void setPosition(Vec3 world);  // keeps the parent; sets the local position that lands there
  Vec3 lossyScale() const;
  float worldRotationZ() const;

  Vec3 inverseTransformPoint(Vec3 world) const;  // world point into this transform's local space

  Object& object() const { return owner_; }

 private:
  Object& owner_;
  Vec3 position_{};
  Vec3 euler_{};
  Vec3 scale_{1, 1, 1};
};

}  // namespace engine
